// The stage table store: keys and paths, read-once caching, and bad assets.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/TableManager.h"
#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace {

// Gives each test its own asset root in the temp directory, named after the test, and a new
// TableManager. The manager is a singleton with a cache, so it is destroyed before and after;
// otherwise records from one test would answer requests in the next.
class StageStore : public ::testing::Test {
 protected:
  void SetUp() override {
    TableManager::DestroyInstance();
    root_ = std::filesystem::temp_directory_path() /
            ("hexfit_store_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    engine::Assets::SetRoots({root_.string()});
    engine::Log::ClearHistory();
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
  }
  void TearDown() override {
    TableManager::DestroyInstance();
    std::filesystem::remove_all(root_);
  }
  // Asset names carry no extension, so ".json" is added here. The parent folders must be made
  // first, since ofstream does not create them. The temporary stream closes at the end of the
  // statement, so the text is complete on disk before the store reads it.
  void Write(const std::string& asset, const std::string& text) {
    auto file = root_ / (asset + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  std::filesystem::path root_;
};

}  // namespace

TEST(StageKeys, KeyAndPathFormats) {
  using S = TableManager::StageData;
  // The key uses plain numbers, while the path pads mode and theme to two digits and the stage to
  // three. The padding is a minimum width: stage 1000 keeps all four digits.
  EXPECT_EQ(S::StageKey(MODE_TYPE::CLASSIC, 3, 12), "1_3_12");
  EXPECT_EQ(S::StagePath(MODE_TYPE::CLASSIC, 3, 12), "Tables/mode_01/theme_03/map_01_03_012");
  EXPECT_EQ(S::StageKey(MODE_TYPE::DOUBLE, 10, 7), "2_10_7");
  EXPECT_EQ(S::StagePath(MODE_TYPE::DOUBLE, 10, 7), "Tables/mode_02/theme_10/map_02_10_007");
  EXPECT_EQ(S::StagePath(MODE_TYPE::DOUBLE, 10, 1000), "Tables/mode_02/theme_10/map_02_10_1000");
}

TEST_F(StageStore, SecondRequestReturnsTheSameRecordWithoutReading) {
  Write("Tables/mode_02/theme_10/map_02_10_007", R"({"index":7,"blocks":[{"index":0,"hint_posi_x":-1}]})");
  auto& store = *TableManager::Instance().stage;
  const TableStage* first = store.GetStageData(MODE_TYPE::DOUBLE, 10, 7);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->index, 7);
  EXPECT_EQ(store.read_count, 1);
  // Even a changed file is not read again: the stage keeps the record it was first given.
  Write("Tables/mode_02/theme_10/map_02_10_007", R"({"index":99})");
  // The same pointer comes back, so callers may hold on to a record across later requests for that
  // stage.
  EXPECT_EQ(store.GetStageData(MODE_TYPE::DOUBLE, 10, 7), first);
  EXPECT_EQ(store.read_count, 1);
  EXPECT_EQ(first->index, 7);
  EXPECT_EQ(store.dic_stage.count("2_10_7"), 1u);
}

TEST_F(StageStore, MissingOrBrokenAssetLogsPathAndCachesNothing) {
  auto& store = *TableManager::Instance().stage;
  EXPECT_EQ(store.GetStageData(MODE_TYPE::CLASSIC, 1, 1), nullptr);
  EXPECT_TRUE(engine::Log::Seen("Tables/mode_01/theme_01/map_01_01_001"));

  // The file is valid JSON, but x is a string where a number is needed, so the record is refused
  // and the log names the key inside the file.
  Write("Tables/mode_01/theme_01/map_01_01_001", R"({"index":1,"blocks":[{"tiles":[{"x":"0"}]}]})");
  EXPECT_EQ(store.GetStageData(MODE_TYPE::CLASSIC, 1, 1), nullptr);
  EXPECT_TRUE(engine::Log::Seen("blocks[0].tiles[0].x"));
  Write("Tables/mode_01/theme_01/map_01_01_001", "{\"index\":");
  EXPECT_EQ(store.GetStageData(MODE_TYPE::CLASSIC, 1, 1), nullptr);
  // A failure leaves no entry behind, which is why each request tries the file again and the
  // repaired one below is found.
  EXPECT_TRUE(store.dic_stage.empty());

  // Once repaired, the file is picked up.
  Write("Tables/mode_01/theme_01/map_01_01_001", R"({"index":1})");
  const TableStage* fixed = store.GetStageData(MODE_TYPE::CLASSIC, 1, 1);
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->index, 1);
}

TEST_F(StageStore, ThemeInfoLookupByKey) {
  Write("Tables/theme", R"([{"index":105,"theme":"Superior","open":30},{"index":105,"theme":"later"},
                            {"index":312,"theme":"Senior"}])");
  auto& tables = TableManager::Instance();
  ASSERT_TRUE(tables.LoadThemeInfo());
  // The lookup key is mode times 100 plus theme, so CLASSIC 5 is 105 and TRICK 12 is 312. Two rows
  // share 105 and the first one wins. DOUBLE 5 would be 205, which no row has, so the result is
  // null.
  ASSERT_NE(tables.GetThemeInfoData(MODE_TYPE::CLASSIC, 5), nullptr);
  EXPECT_EQ(tables.GetThemeInfoData(MODE_TYPE::CLASSIC, 5)->theme, "Superior");
  EXPECT_EQ(tables.GetThemeInfoData(MODE_TYPE::TRICK, 12)->theme, "Senior");
  EXPECT_EQ(tables.GetThemeInfoData(MODE_TYPE::DOUBLE, 5), nullptr);

  // A value of the wrong type fails the table as a whole, unlike a number out of range, which
  // costs only its row.
  Write("Tables/theme", R"([{"index":"105"}])");
  EXPECT_FALSE(tables.LoadThemeInfo());
  EXPECT_EQ(tables.m_array_theme_info.size(), 3u);  // a bad table leaves the loaded one in place
}

// Every file of the JSON test corpus served as a stage asset: the store answers or refuses, never crashes,
// and caches only what it could read.
TEST_F(StageStore, CorpusFilesNeverCrashTheStore) {
  const std::filesystem::path corpus = HEXFIT_JSON_CORPUS;
  // The corpus is optional, so a machine without it skips the test instead of failing.
  if (!std::filesystem::is_directory(corpus))
    GTEST_SKIP() << "JSON test corpus not found at " << corpus.string();
  auto& store = *TableManager::Instance().stage;
  int stage = 0, refused = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    // A corpus file that cannot be read is served as empty text, which then has to be refused like
    // other invalid input.
    std::string text = engine::Files::ReadText(entry.path().string()).value_or("");
    // Every file gets its own stage number and so its own cache key; the size check below relies
    // on this, as shared keys would make the cache smaller than the number of accepted files.
    ++stage;
    Write(TableManager::StageData::StagePath(MODE_TYPE::TRICK, 9, stage), text);
    if (!store.GetStageData(MODE_TYPE::TRICK, 9, stage)) ++refused;
  }
  // Guards against a nearly empty corpus folder, with which the other checks would prove little.
  EXPECT_GT(stage, 100);
  EXPECT_EQ(store.dic_stage.size(), static_cast<size_t>(stage - refused));
  // Only objects can be stages: every array, number or string of the corpus is refused.
  EXPECT_GT(refused, stage / 2);
}

TEST_F(StageStore, ATableWithCoordinatesBeyondTheBoardIsLoggedAndNotServed) {
  Write(
      "Tables/mode_01/theme_01/map_01_01_003",
      R"({"index":3,"blocks":[{"index":0,"hint_posi_x":100000000,"hint_posi_y":5,"tiles":[{"x":0,"y":0}]}]})");
  auto& store = *TableManager::Instance().stage;
  // One bad number is enough to refuse the stage, even though the rest of the block is valid. The
  // log entry joins the asset path, the key path and the allowed range.
  EXPECT_EQ(store.GetStageData(MODE_TYPE::CLASSIC, 1, 3), nullptr);
  EXPECT_TRUE(
      engine::Log::Seen("Stage table unreadable: Tables/mode_01/theme_01/map_01_01_003 "
                        "(blocks[0].hint_posi_x: 100000000 is outside 0..8)"));
}
