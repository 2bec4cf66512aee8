// Save files and preferences written by a damaged disk or a hostile hand: numbers far outside what the
// game makes, and nesting deeper than any record. A bad entry is dropped and logged, a bad file resets only
// its own record, and nothing reaches the arithmetic.
#include "DataTestSupport.h"
#include "core/Limits.h"
#include "data/ProgressDump.h"
#include "data/SaveFormat.h"
#include "engine/base/Json.h"

namespace datatest {
namespace {

using MT = MODE_TYPE;

std::string Nested(int depth) {
  return std::string(size_t(depth), '[') + std::string(size_t(depth), ']');
}

class HostileFilesTest : public DataTest {};

// A cleared layout naming a cell a hundred million columns away used to reach the grid positions and
// overflow int when the stage was shown solved.
TEST_F(HostileFilesTest, APlacementOffTheBoardIsDroppedAndTheRestOfTheThemeKept) {
  Write("theme101.data", R"({"index":1,"isOpen":true,"isClear":false,"isGetReward":false,"stages":[
    {"index":1,"isOpen":true,"isClear":true,"isHintItem":false,"list_clear_blocks":[
      {"index":0,"x":100000000,"y":5},{"index":1,"x":3,"y":2},{"index":2,"x":4,"y":-2147483648}]},
    {"index":2,"isOpen":true,"isClear":true,"isHintItem":false,"list_clear_blocks":[]}]})");
  Launch();
  const StageSaveData& first = StageOf(MT::CLASSIC, 1, 1);
  EXPECT_TRUE(first.isClear);
  ASSERT_EQ(first.list_clear_blocks.size(), 1u);
  EXPECT_EQ(first.list_clear_blocks[0], ClearBlockData(1, 3, 2));
  EXPECT_TRUE(StageOf(MT::CLASSIC, 1, 2).isClear);
  EXPECT_TRUE(
      engine::Log::Seen("entry skipped, stages[0].list_clear_blocks[0].x: 100000000 is outside 0..8"));
  EXPECT_TRUE(engine::Log::Seen("stages[0].list_clear_blocks[2].y: -2147483648 is outside 0..5"));
}

TEST_F(HostileFilesTest, CountersBeyondAnyPlayAreDroppedOrKeptInRange) {
  Write("daily.data", R"({"time":"2026-12-23T00:00:00","time_daily_bonus":"0001-01-01T00:00:00",
    "array_dailys":[{"type":0,"isOpen":true,"mode":1,"theme_index":1,"stage_index":5,"hint_count":2147483647},
                    {"type":1,"isOpen":true,"mode":1,"theme_index":1,"stage_index":7,"hint_count":2}]})");
  Write("mission.data", R"([{"index":1,"current":2147483647,"max":5,"clear_count":0,"complete":false},
    {"index":2,"current":2,"max":3,"clear_count":0,"complete":false}])");
  ASSERT_TRUE(engine::Files::WriteTextAtomic(
      PrefsPath(), R"({"KEY_GET_STAR_COUNT":2147483647,"KEY_GET_HINT_COUNT":-5,"KEY_GET_LANGUAGE":10})"));
  Launch();
  // The damaged mission keeps the puzzle drawn today; the good one its saved stage.
  EXPECT_NE(Hub().daily->GetDailyDataByType(DAILY_MISSION_TYPE::EASY)->hint_count, 2147483647);
  EXPECT_EQ(Hub().daily->GetDailyDataByType(DAILY_MISSION_TYPE::NORMAL)->stage_index, 7);
  EXPECT_EQ(Hub().achievement->getAchievementByType(ACHIEVEMENT_TYPE::VISIT)->current, 0);
  EXPECT_EQ(Hub().achievement->getAchievementByType(ACHIEVEMENT_TYPE::VIEW_AD)->current, 2);
  EXPECT_EQ(Hub().m_star_count, kMaxCounter);
  EXPECT_EQ(Hub().m_hint_count, 0);
  EXPECT_TRUE(engine::Log::Seen("Preference KEY_GET_STAR_COUNT = 2147483647 is out of range"));
  // What used to overflow: one more of each.
  Hub().AddStarCount(1);
  Hub().achievement->AddDailyLogin();
  EXPECT_EQ(Hub().m_star_count, kMaxCounter + 1);
}

TEST_F(HostileFilesTest, DeeplyNestedSavesResetOnlyTheirOwnRecord) {
  Launch();
  ClearUpTo(MT::CLASSIC, 2, 2);
  Hub().achievement->AddShowAD();
  Write("theme101.data", R"({"index":1,"isOpen":true,"stages":)" + Nested(100000) + "}");
  Write("mission.data", Nested(100000));
  Launch();
  EXPECT_TRUE(StageOf(MT::CLASSIC, 2, 2).isClear);
  EXPECT_EQ(Hub().achievement->getAchievementByType(ACHIEVEMENT_TYPE::VIEW_AD)->current, 0);
  EXPECT_TRUE(engine::Log::Seen("nested deeper than 64 levels"));
  EXPECT_FALSE(DumpProgress().dump().empty());
}

// The damaged preferences file of the report: every launch and --dump-progress crashed until the player
// deleted it by hand. Now the launch starts from defaults, keeps the file aside and writes a good one.
TEST_F(HostileFilesTest, ADeeplyNestedPreferencesFileNoLongerStopsTheGame) {
  const std::string damaged = "{\"x\":" + Nested(100000) + "}";
  ASSERT_TRUE(engine::Files::WriteTextAtomic(PrefsPath(), damaged));
  Launch();
  EXPECT_EQ(Hub().m_star_count, 0);
  EXPECT_EQ(engine::Files::ReadText(PrefsPath() + ".bad").value_or(""), damaged);
  const std::string dump = LoadAndDumpProgress();
  EXPECT_NE(dump.find("\"stars\""), std::string::npos) << dump.substr(0, 200);
  auto rewritten = engine::Files::ReadText(PrefsPath());
  ASSERT_TRUE(rewritten);
  EXPECT_FALSE(engine::ParseJson(*rewritten).is_discarded());
}

}  // namespace
}  // namespace datatest
