// The shipped tables load cleanly and give the first-launch state the game starts from.
#include "DataTestSupport.h"

namespace datatest {
namespace {

using MT = MODE_TYPE;

// Launches twice on the shipped tables and checks the state they produce. SetUp skips when the
// tables are absent, otherwise points the asset roots at them and adds a log sink that collects
// lines of level Error or above, which the test expects to be none.
class ShippedContentTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    if (!engine::Files::Exists(std::string(HEXFIT_SOURCE_ASSETS) + "/Tables/info.json"))
      GTEST_SKIP() << "no shipped tables";
    engine::Assets::SetRoots({HEXFIT_SOURCE_ASSETS});
    m_sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
      if (level >= engine::LogLevel::Error) m_errors.emplace_back(line);
    });
  }
  void TearDown() override {
    // The sink's callback uses this fixture, so it must be gone before the fixture is destroyed.
    engine::Log::RemoveSink(m_sink);
    DataTest::TearDown();
  }
  // Keeps -1 when SetUp skips, since TearDown still runs then.
  int m_sink = -1;
  std::vector<std::string> m_errors;
};

TEST_F(ShippedContentTest, FirstAndSecondLaunchWithoutErrors) {
  Launch();
  // The second launch reads the files that the first one left.
  Launch();
  EXPECT_TRUE(m_errors.empty()) << (m_errors.empty() ? "" : m_errors.front());
  EXPECT_TRUE(Mode(MT::CLASSIC).isOpen);
  for (const auto& mode : Stage().m_mode_data) {
    ASSERT_FALSE(mode.themes.empty());
    // Equal sort values are allowed.
    for (size_t i = 1; i < mode.themes.size(); ++i) EXPECT_LE(mode.themes[i - 1].sort, mode.themes[i].sort);
    for (const auto& theme : mode.themes) {
      EXPECT_FALSE(theme.theme.empty());
      EXPECT_TRUE(theme.save_data.stages[0].isOpen);
    }
  }
  ASSERT_EQ(Hub().daily->m_daily_data.size(), 5u);
  for (const auto& mission : Hub().daily->m_daily_data) {
    EXPECT_NE(mission.stage_index, 0);
    for (const GameThemeData* theme : mission.array_themes) EXPECT_NE(theme, nullptr);
  }
  for (const auto& a : Hub().achievement->m_achievement_datas) {
    EXPECT_GT(a.clear, 0);
    if (a.type == ACHIEVEMENT_TYPE::CLEAR_THEME) {
      EXPECT_FALSE(a.img_name.empty()) << a.index;
    }
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(TranslateManager::Instance().GetLanguageText(a.name).rfind("No Key_", 0), std::string::npos);
  }
}

}  // namespace
}  // namespace datatest
