// Daily missions and the daily bonus on the pinned local clock.
#include "DataTestSupport.h"
#include "data/SaveFormat.h"

namespace datatest {
namespace {

using MT = MODE_TYPE;
using DT = DAILY_MISSION_TYPE;

// The tests pin the local clock, launch, and follow the daily missions through drawing, opening
// with stars, clearing for hints and the redraw on a new day, along with the daily bonus. There is
// no launch in SetUp, so each test launches for itself, and the clock must be pinned first because
// loading compares the saved day with it. PlayDaily only selects the mission's puzzle;
// CheckClearDaily then acts as the win and pays for what is selected.
class DailyTest : public DataTest {
 protected:
  DataManager::DailyData& Daily() { return *Hub().daily; }
  DailyMissionData& Mission(DT type) { return *Daily().GetDailyDataByType(type); }
  void PinAndLaunch(engine::CivilTime at) {
    engine::LocalTime::Pin(at);
    Launch();
  }
  void PlayDaily(const DailyMissionData& m) {
    Hub().SetGameType(GAME_TYPE::DAILY);
    Select(m.mode, m.theme_index, m.stage_index);
  }
};

TEST_F(DailyTest, BuiltFromTheTableAndDrawnWithinTheirThemes) {
  Launch();
  ASSERT_EQ(Daily().m_daily_data.size(), 5u);
  EXPECT_TRUE(Mission(DT::EASY).isOpen);
  EXPECT_FALSE(Mission(DT::JUNIOR).isOpen);
  EXPECT_EQ(Mission(DT::MASTER).open, 10);
  EXPECT_EQ(Mission(DT::HARD).array_themes.size(), 2u);
  EXPECT_EQ(engine::FormatIso(Daily().m_daily_time), "2026-12-23T00:00:00");
  // Indexed by hint count 1 to 3, with slot 0 left at zero; the range ASSERTs in the loop keep the
  // index inside the array. At 60, 30 and 10 per cent, 300 draws give about 180, 90 and 30. The
  // fixture seeds the random generator, so the result does not vary from run to run.
  int hints[4] = {};
  for (int i = 0; i < 300; ++i) {
    Daily().ChangeDailyMissionData();
    const DailyMissionData& hard = Mission(DT::HARD);
    ASSERT_EQ(hard.mode, MT::DOUBLE);
    ASSERT_TRUE(hard.theme_index == 1 || hard.theme_index == 2);
    ASSERT_GE(hard.stage_index, 1);
    ASSERT_LE(hard.stage_index, 3);
    ASSERT_GE(hard.hint_count, 1);
    ASSERT_LE(hard.hint_count, 3);
    ++hints[hard.hint_count];
  }
  // 60 / 30 / 10 per cent.
  EXPECT_GT(hints[1], hints[2]);
  EXPECT_GT(hints[2], hints[3]);
  EXPECT_GT(hints[3], 0);
}

TEST_F(DailyTest, MidnightRedrawKeepsOpenedMissionsOpen) {
  PinAndLaunch({2026, 12, 23, 23, 59, 0});
  Hub().SetStarCount(3);
  Daily().OpenDaily(DT::JUNIOR);  // exactly the price
  EXPECT_TRUE(Mission(DT::JUNIOR).isOpen);
  EXPECT_EQ(Hub().m_star_count, 0);
  PlayDaily(Mission(DT::EASY));
  ASSERT_TRUE(Daily().CheckClearDaily());
  const std::string saved = Read("daily.data");

  PinAndLaunch({2026, 12, 23, 23, 59, 50});  // same day: nothing redrawn
  EXPECT_EQ(Read("daily.data"), saved);
  EXPECT_TRUE(Mission(DT::EASY).isClear);

  // Two minutes after the first launch, but on another date. The redraw resets isClear and
  // isGetReward and must keep isOpen, since the player paid stars for it.
  PinAndLaunch({2026, 12, 24, 0, 1, 0});  // the next day
  EXPECT_EQ(engine::FormatIso(Daily().m_daily_time), "2026-12-24T00:00:00");
  EXPECT_FALSE(Mission(DT::EASY).isClear);
  EXPECT_FALSE(Mission(DT::EASY).isGetReward);
  EXPECT_TRUE(Mission(DT::JUNIOR).isOpen);
  EXPECT_NE(Read("daily.data").find("\"time\":\"2026-12-24T00:00:00\""), std::string::npos);

  // While the app runs, only a check redraws.
  int redraws = 0;
  const engine::Connection link = Daily().m_event_change_daily_mission.Connect([&] { ++redraws; });
  engine::LocalTime::Pin({2026, 12, 24, 23, 59, 59});
  EXPECT_FALSE(Daily().CheckNewDayMission());
  engine::LocalTime::Pin({2026, 12, 25, 0, 0, 0});
  EXPECT_TRUE(Daily().CheckNewDayMission());
  // The check at 23:59:59 returned false and must not have raised the event; only the one at
  // midnight counts.
  EXPECT_EQ(redraws, 1);
}

TEST_F(DailyTest, BonusTakenAtEightComesBackAtMidnight) {
  PinAndLaunch({2026, 12, 23, 8, 0, 0});
  EXPECT_TRUE(Daily().CheckNewDailyBonus());
  Daily().GetDailyBonus(4);
  EXPECT_EQ(Hub().m_hint_count, 4);
  EXPECT_EQ(Hub().achievement->getAchievementByType(ACHIEVEMENT_TYPE::VISIT)->current, 1);
  EXPECT_TRUE(engine::Log::Seen("Analytics: Get_Hint DAILY_LOGIN=4"));
  EXPECT_FALSE(Daily().CheckNewDailyBonus());
  engine::LocalTime::Pin({2026, 12, 23, 23, 59, 59});
  EXPECT_FALSE(Daily().CheckNewDailyBonus());
  PinAndLaunch({2026, 12, 24, 0, 0, 0});
  // The stored time is the day the bonus was taken, cut to midnight, not 08:00. Days are compared,
  // not elapsed hours, so the bonus is back after 16 hours.
  EXPECT_EQ(engine::FormatIso(Daily().m_daily_bonus_time), "2026-12-23T00:00:00");
  EXPECT_TRUE(Daily().CheckNewDailyBonus());
}

TEST_F(DailyTest, OpeningNeedsTheStars) {
  Launch();
  int events = 0;
  const engine::Connection link = Daily().m_event_change_daily_mission.Connect([&] { ++events; });
  // One star short of the price of 10: the attempt must take no stars and raise no event. With 12
  // stars the same call leaves 2.
  Hub().SetStarCount(9);
  Daily().OpenDaily(DT::MASTER);
  EXPECT_FALSE(Mission(DT::MASTER).isOpen);
  EXPECT_EQ(Hub().m_star_count, 9);
  Daily().OpenDaily(DT::EASY);  // already open: nothing
  EXPECT_EQ(events, 0);
  Hub().SetStarCount(12);
  Daily().OpenDaily(DT::MASTER);
  EXPECT_TRUE(Mission(DT::MASTER).isOpen);
  EXPECT_EQ(Hub().m_star_count, 2);
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(Daily().IsAnyEnableDailyQuest());
}

TEST_F(DailyTest, ClearingPaysOncePerDayAndEveryMissionWithThePuzzle) {
  Launch();
  DailyMissionData& easy = Mission(DT::EASY);
  DailyMissionData& normal = Mission(DT::NORMAL);
  // Both missions on the same puzzle.
  normal.mode = easy.mode = MT::CLASSIC;
  normal.theme_index = easy.theme_index = 2;
  normal.stage_index = easy.stage_index = 5;
  easy.hint_count = 2;
  normal.hint_count = 3;
  PlayDaily(easy);
  // A copy, not a reference: a reference would be compared with itself below and could never
  // differ.
  const StageSaveData before = StageOf(MT::CLASSIC, 2, 5);
  EXPECT_TRUE(Daily().CheckClearDaily());
  // One win pays both missions, 2 + 3 hints. The second call finds them cleared and adds nothing.
  EXPECT_EQ(Hub().m_hint_count, 5);
  EXPECT_TRUE(easy.isClear && easy.isGetReward && normal.isClear);
  EXPECT_EQ(StageOf(MT::CLASSIC, 2, 5), before);  // the stage's own progress is untouched
  EXPECT_EQ(Hub().m_star_count, 0);
  EXPECT_FALSE(Daily().CheckClearDaily());
  EXPECT_EQ(Hub().m_hint_count, 5);

  // A closed mission pays nothing.
  DailyMissionData& junior = Mission(DT::JUNIOR);
  PlayDaily(junior);
  EXPECT_FALSE(Daily().CheckClearDaily());
}

TEST_F(DailyTest, SavedRecordsStopAtAnUnknownType) {
  DailySaveData saved;
  // The same day as the pinned clock. With an earlier day the launch would redraw the missions and
  // overwrite the saved values under test.
  saved.time = {2026, 12, 23, 0, 0, 0};
  saved.time_daily_bonus = {2026, 12, 22, 0, 0, 0};
  DailySaveData::DailyData easy{DT::EASY, true, true, true, MT::CLASSIC, 1, 33, 3};
  DailySaveData::DailyData bad{static_cast<DT>(9), false, true, false, MT::CLASSIC, 1, 1, 1};
  // A valid record, already cleared, placed after the unknown one: if the reader merely skipped
  // the bad record, NORMAL would come back as cleared.
  DailySaveData::DailyData normal{DT::NORMAL, true, true, true, MT::CLASSIC, 2, 7, 2};
  saved.array_dailys = {easy, bad, normal};
  Write("daily.data", ToSaveText(saved));
  Launch();
  EXPECT_EQ(Mission(DT::EASY).stage_index, 33);
  EXPECT_TRUE(Mission(DT::EASY).isClear);
  EXPECT_FALSE(Mission(DT::NORMAL).isClear);  // after the unknown record: not applied
  EXPECT_EQ(engine::FormatIso(Daily().m_daily_bonus_time), "2026-12-22T00:00:00");
}

TEST_F(DailyTest, ADailyFileRoundTripsExactly) {
  Launch();
  Hub().SetStarCount(5);
  Daily().OpenDaily(DT::HARD);
  Daily().GetDailyBonus(1);
  const DailySaveData state = Daily().MakeSaveData();
  const std::string text = Read("daily.data");
  // The file already equals the state in memory without an explicit save, so opening a mission and
  // taking the bonus store themselves.
  EXPECT_EQ(text, ToSaveText(state));
  Launch();
  EXPECT_EQ(Daily().MakeSaveData(), state);
  EXPECT_EQ(Read("daily.data"), text);  // same day: not rewritten differently
}

}  // namespace
}  // namespace datatest
