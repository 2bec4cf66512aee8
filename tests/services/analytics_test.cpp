// Analytics events as they land in the two services' files: names, parameter names and values exactly as
// the game sends them, one JSON line each, and the size cap with one rotated file.
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "engine/device/Device.h"
#include "services/AnalyticsFileLog.h"
#include "services/AnalyticsManager.h"

namespace servicestest {
namespace {

// Reads a JSON-lines file into one value per line. A file that cannot be read gives an empty list,
// and a malformed line makes parse throw, which fails the calling test.
std::vector<nlohmann::json> Lines(const std::string& path) {
  std::vector<nlohmann::json> out;
  auto text = engine::Files::ReadText(path);
  if (!text) return out;
  std::istringstream in(*text);
  std::string line;
  while (std::getline(in, line))
    if (!line.empty()) out.push_back(nlohmann::json::parse(line));
  return out;
}

class AnalyticsTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // The lambda reads m_selection when an event is sent, not now, so a test can still set the
    // selection after SetUp. It captures this, which is why TearDown clears the source before the
    // fixture object goes away.
    AnalyticsManager::SetSelectionSource([this] { return m_selection; });
    m_analytics = AnalyticsManager::Instance();
    m_analytics->Init();
  }
  void TearDown() override {
    AnalyticsManager::SetSelectionSource(nullptr);
    ServicesTest::TearDown();
  }
  // The last line of both files, which must agree.
  nlohmann::json Last() {
    auto cloud = Lines(m_analytics->cloud.file().Path());
    auto engine_lines = Lines(m_analytics->engine.file().Path());
    EXPECT_FALSE(cloud.empty());
    EXPECT_EQ(cloud.size(), engine_lines.size());
    // Calling back() on an empty vector is undefined, so the failure already recorded above is
    // followed by an early return.
    if (cloud.empty()) return {};
    nlohmann::json a = cloud.back(), b = engine_lines.back();
    // The two time fields are removed before comparing, which leaves only name, param and value
    // for the expected objects to match.
    a.erase("time");
    a.erase("clock");
    b.erase("time");
    b.erase("clock");
    EXPECT_EQ(a, b);
    return a;
  }
  AnalyticsManager::Selection m_selection;
  AnalyticsManager* m_analytics = nullptr;
};

TEST_F(AnalyticsTest, EventsLandInBothFilesExactlyAsSent) {
  using J = nlohmann::json;
  // Events about the current stage take their text from this selection: mode CLASSIC, theme 1 and
  // stage 7 become "CLASSIC_01_007", with the theme padded to two digits and the stage to three.
  m_selection = {MODE_TYPE::CLASSIC, 1, 7};
  struct Case {
    std::function<void(AnalyticsManager&)> send;
    J expected;
  };
  using GP = AnalyticsManager::GET_HINT_PLACE;
  // Value types are part of the check: a time is the number 95, but a stage is the string "007",
  // and an event without a value sends an empty string. SendUseStar chooses its param by the
  // theme: -1 gives OpenMode with the mode alone, 3 gives OpenTheme with "TRICK_03".
  const std::vector<Case> cases = {
      {[](AnalyticsManager& a) { a.SendClearTime(95); },
       J{{"name", "Clear_Time"}, {"param", "CLASSIC_01_007"}, {"value", 95}}},
      {[](AnalyticsManager& a) { a.SendClearStage(); },
       J{{"name", "Clear_Stage"}, {"param", "CLASSIC01"}, {"value", "007"}}},
      {[](AnalyticsManager& a) { a.SendStartStage(); },
       J{{"name", "Start_Stage"}, {"param", "CLASSIC01"}, {"value", "007"}}},
      {[](AnalyticsManager& a) { a.SendQuestStar(2); },
       J{{"name", "Quest_Star"}, {"param", "0100"}, {"value", ""}}},
      {[](AnalyticsManager& a) { a.SendUseStar(MODE_TYPE::DOUBLE, -1); },
       J{{"name", "Use_Star"}, {"param", "OpenMode"}, {"value", "DOUBLE"}}},
      {[](AnalyticsManager& a) { a.SendUseStar(MODE_TYPE::TRICK, 3); },
       J{{"name", "Use_Star"}, {"param", "OpenTheme"}, {"value", "TRICK_03"}}},
      {[](AnalyticsManager& a) { a.SendGetHint(GP::SHOW_AD_HINT_VIDEO, 5); },
       J{{"name", "Get_Hint"}, {"param", "SHOW_AD_HINT_VIDEO"}, {"value", 5}}},
      {[](AnalyticsManager& a) { a.SendUseHint(1); },
       J{{"name", "Use_Hint"}, {"param", "CLASSIC_01_007"}, {"value", 1}}},
      {[](AnalyticsManager& a) { a.SendQuestTheme(MODE_TYPE::DOUBLE, 2); },
       J{{"name", "Quest_Theme"}, {"param", "DOUBLE02"}, {"value", ""}}},
      {[](AnalyticsManager& a) { a.SendViewScene(AnalyticsManager::ANALYTICS_SCENE_TYPE::QUEST); },
       J{{"name", "View"}, {"param", "QUEST"}, {"value", ""}}},
  };
  for (const Case& c : cases) {
    c.send(*m_analytics);
    EXPECT_EQ(Last(), c.expected) << c.expected.dump();
  }
  // LastEvent joins the event as name, param, "=" and value, so an empty value leaves the "=" at
  // the end.
  EXPECT_EQ(m_analytics->cloud.file().LastEvent(), "View QUEST=");
  const auto lines = Lines(m_analytics->cloud.file().Path());
  // The line count equals the number of cases, so each send wrote one line and no more.
  ASSERT_EQ(lines.size(), cases.size());
  // The time comes from the local clock that the base fixture pins, so it can be compared exactly.
  EXPECT_EQ(lines.front()["time"], "2026-12-23T10:00:00");
}

TEST_F(AnalyticsTest, NoHintSpentSendsNothing) {
  m_analytics->SendUseHint(0);
  // The data folder is new for each test, so a missing file proves that no event was written at
  // all.
  EXPECT_FALSE(engine::Files::Exists(m_analytics->cloud.file().Path()));
}

TEST_F(AnalyticsTest, AFullFileRotatesIntoOneOlderFile) {
  AnalyticsFileLog log("capped.jsonl", 300);
  // Even with only name, param and value a line takes about 50 bytes, so twenty lines need some
  // 1000. Two files of at most 300 bytes cannot hold them, which means that the older file is
  // itself replaced along the way and the earliest events are lost.
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(log.Write("Get_Hint", "DAILY_LOGIN", i));
  const long long now = engine::Files::FileSize(log.Path());
  const long long older = engine::Files::FileSize(log.RotatedPath());
  EXPECT_GT(now, 0);
  EXPECT_LE(now, 300);
  EXPECT_GT(older, 0);
  EXPECT_LE(older, 300);
  EXPECT_FALSE(engine::Files::Exists(log.RotatedPath() + ".1"));
  EXPECT_EQ(log.LastEvent(), "Get_Hint DAILY_LOGIN=19");
}

TEST_F(AnalyticsTest, AnUnwritableFolderDropsEventsWithOneError) {
  // The parent folder is missing as well, so the log file cannot be opened for writing. TearDown
  // still cleans up correctly because it uses m_dir and not the changed data folder.
  engine::Files::SetDataDir(m_dir + "/missing/folder");
  AnalyticsFileLog log("events.jsonl");
  EXPECT_FALSE(log.Write("View", "QUEST", ""));
  EXPECT_FALSE(log.Write("View", "QUEST", ""));
  // Both writes return false, but only one error is logged. The base SetUp clears the log history,
  // so the count covers this test alone.
  EXPECT_EQ(engine::Log::CountSeen("Analytics: cannot write"), 1);
}

TEST(DeviceCountryTest, ALowerCaseCountryIsReportedUpperCase) {
  engine::Device::SetCountryOverride("gb");
  EXPECT_EQ(engine::Device::Country(), "GB");
  engine::Device::SetCountryOverride("");
}

}  // namespace
}  // namespace servicestest
