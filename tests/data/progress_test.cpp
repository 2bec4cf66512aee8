// The progress model: clearing stages, the bonus stages, theme rewards, opening with stars, the selection
// and the stage timer.
#include <fmt/format.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/DailyData.h"
#include "data/ProgressReports.h"
#include "data/SaveFormat.h"
#include "data/StaticData.h"

namespace datatest {
namespace {

using MT = MODE_TYPE;

// Each test starts on a game that is already launched, since SetUp runs the base setup and then
// Launch. A test that wants to see what reached the disk calls Launch again, as the theme purchase
// test does.
class ProgressTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    Launch();
  }
  // Moves the engine clock by passing the whole span as one frame, so a twenty-minute stage takes
  // no real time.
  void Advance(double seconds) { engine::Time::BeginFrame(seconds); }
};

TEST_F(ProgressTest, FirstClearPaysAStarAndOpensTheNextStageReplayPaysNothing) {
  // last_total starts at -1, which no star total can be, so an event that never came can't pass
  // for a total of 0.
  int star_events = 0, last_total = -1;
  const engine::Connection link = Hub().m_event_star_count.Connect([&](int total) {
    ++star_events;
    last_total = total;
  });
  ClearUpTo(MT::CLASSIC, 2, 1);
  EXPECT_EQ(Hub().m_star_count, 1);
  EXPECT_EQ(star_events, 1);
  EXPECT_EQ(last_total, 1);
  EXPECT_EQ(engine::Prefs::GetInt("KEY_GET_STAR_COUNT"), 1);
  EXPECT_TRUE(StageOf(MT::CLASSIC, 2, 2).isOpen);
  EXPECT_EQ(Hub().achievement->getAchievementByType(ACHIEVEMENT_TYPE::GET_STAR)->current, 1);
  EXPECT_EQ(Hub().ads->stageClearCount, 1);

  // Replay: no star, no star-achievement step; the file is rewritten and the pacing still counts.
  engine::Files::Remove(DataPath("theme102.data"));
  Select(MT::CLASSIC, 2, 1);
  Stage().ClearStage();
  EXPECT_EQ(Hub().m_star_count, 1);
  EXPECT_EQ(Hub().achievement->getAchievementByType(ACHIEVEMENT_TYPE::GET_STAR)->current, 1);
  EXPECT_EQ(Hub().ads->stageClearCount, 2);
  // The file was deleted before the replay, so finding the cleared stage here proves that the
  // replay itself saved it.
  EXPECT_NE(Read("theme102.data").find("\"isClear\":true"), std::string::npos);
  // One event from the first clear and one from the replay: analytics counts plays, while stars
  // count first clears.
  EXPECT_EQ(engine::Log::CountSeen("Analytics: Clear_Stage CLASSIC02=001"), 2);
}

TEST_F(ProgressTest, BonusStagesTwentyAndFortyPayOnce) {
  ClearUpTo(MT::CLASSIC, 1, 19);
  EXPECT_EQ(Hub().m_hint_count, 0);
  ClearUpTo(MT::CLASSIC, 1, 20);  // replays 1-19, first clear of 20
  // Replaying 1 to 19 adds nothing, so the total is stage 20's bonus alone.
  EXPECT_EQ(Hub().m_hint_count, StaticData::hint_reward_clear_stage_20th);
  EXPECT_TRUE(Hub().uidata->m_is_show_bonus_stage_popup);
  EXPECT_FALSE(StageOf(MT::CLASSIC, 1, 20).isHintItem);
  EXPECT_TRUE(engine::Log::Seen("Analytics: Get_Hint CLEAR_STAGE_20TH=1"));
  // The popup flag is lowered by hand, because otherwise a replay that raised it again would go
  // unnoticed.
  Hub().uidata->m_is_show_bonus_stage_popup = false;
  Select(MT::CLASSIC, 1, 20);
  Stage().ClearStage();
  EXPECT_EQ(Hub().m_hint_count, 1);
  EXPECT_FALSE(Hub().uidata->m_is_show_bonus_stage_popup);
  // Stage 40 is also the theme's last: bonus hint plus theme hint.
  ClearUpTo(MT::CLASSIC, 1, 40);
  // One hint from stage 20 earlier, one from stage 40 and one for the finished theme make 3. Stars
  // come to 40 because each stage pays on its first clear, however often ClearUpTo replays it.
  EXPECT_EQ(Hub().m_hint_count, 3);
  EXPECT_EQ(Hub().m_star_count, 40);
}

TEST_F(ProgressTest, ThemeRewardIsPaidOnce) {
  ClearUpTo(MT::CLASSIC, 2, 14);
  GameThemeData& theme = Theme(MT::CLASSIC, 2);
  EXPECT_TRUE(theme.save_data.isClear);
  EXPECT_TRUE(theme.save_data.isGetReward);
  EXPECT_TRUE(theme.show_clear_effect);
  EXPECT_TRUE(Hub().uidata->m_is_show_bonus_theme_popup);
  // Stage 14 is the theme's last and the theme has no bonus stage, so the theme reward is the
  // whole hint total.
  EXPECT_EQ(Hub().m_hint_count, StaticData::hint_reward_clear_theme);
  EXPECT_EQ(Hub().achievement->getAchievementByTheme(MT::CLASSIC, 2)->state, ACHIEVEMENT_STATE::CLEAR);
  EXPECT_EQ(Mode(MT::CLASSIC).GetShowEffectClearThemeIndex(), 0);  // theme 2 is first in display order

  // Both signals are cleared by hand so that the replay of the last stage would have to raise them
  // anew to fail the checks below.
  theme.show_clear_effect = false;
  Hub().uidata->m_is_show_bonus_theme_popup = false;
  Select(MT::CLASSIC, 2, 14);
  Stage().ClearStage();
  EXPECT_EQ(Hub().m_hint_count, 1);
  EXPECT_FALSE(theme.show_clear_effect);
  EXPECT_FALSE(Hub().uidata->m_is_show_bonus_theme_popup);
  EXPECT_EQ(engine::Log::CountSeen("Analytics: Get_Hint CLEAR_THEME=1"), 1);
}

TEST_F(ProgressTest, OpeningAModeWithStars) {
  EXPECT_EQ(Mode(MT::DOUBLE).GetOpenStarCount(), 10);
  int changes = 0;
  const engine::Connection link = Stage().m_event_change_mode.Connect([&] { ++changes; });

  Hub().SetStarCount(9);  // short by one
  Stage().OpenModeByStar(MT::DOUBLE);
  EXPECT_FALSE(Mode(MT::DOUBLE).isOpen);
  EXPECT_EQ(Hub().m_star_count, 9);
  EXPECT_EQ(changes, 0);
  // Nothing has been saved to the mode file yet: neither the launch nor the refused purchase
  // writes it.
  EXPECT_EQ(Read("mode.data"), "");

  Hub().SetStarCount(10);  // exact
  Stage().OpenModeByStar(MT::DOUBLE);
  EXPECT_TRUE(Mode(MT::DOUBLE).isOpen);
  EXPECT_EQ(Hub().m_star_count, 0);
  EXPECT_EQ(changes, 1);
  // Exactly one theme opens: the first in display order.
  EXPECT_TRUE(Mode(MT::DOUBLE).themes[0].save_data.isOpen);
  EXPECT_FALSE(Mode(MT::DOUBLE).themes[1].save_data.isOpen);
  // The whole text is compared, so key order, spacing and the presence of the modes that did not
  // change are all part of the saved format.
  EXPECT_EQ(Read("mode.data"),
            R"([{"mode":1,"isOpen":true},{"mode":2,"isOpen":true},{"mode":3,"isOpen":false}])");
  EXPECT_NE(Read("theme302.data"), "");  // every theme file rewritten

  Hub().SetStarCount(50);
  Stage().OpenModeByStar(MT::DOUBLE);  // already open
  // 50 stars are five times the price, so an unchanged total shows that being open already, and
  // not a lack of stars, stops the purchase.
  EXPECT_EQ(Hub().m_star_count, 50);
  EXPECT_EQ(changes, 1);
}

TEST_F(ProgressTest, OpeningAThemeWithStars) {
  int changes = 0;
  const engine::Connection link = Stage().m_event_change_theme.Connect([&] { ++changes; });
  // The price here is 5 stars: 4 are refused, and exactly 5 are accepted and leave 0.
  Hub().SetStarCount(4);
  EXPECT_FALSE(Stage().OpenThemeByStar(MT::CLASSIC, 3));
  Hub().SetStarCount(5);
  EXPECT_TRUE(Stage().OpenThemeByStar(MT::CLASSIC, 3));
  EXPECT_EQ(Hub().m_star_count, 0);
  EXPECT_FALSE(Stage().OpenThemeByStar(MT::CLASSIC, 3));  // already open
  EXPECT_FALSE(Stage().OpenThemeByStar(MT::CLASSIC, 99));
  // Four attempts, one success, one event: a refused purchase tells the listeners nothing.
  EXPECT_EQ(changes, 1);
  // The new launch reads the state back from storage, so the theme and the spent stars must both
  // have been saved.
  Launch();
  EXPECT_TRUE(Theme(MT::CLASSIC, 3).save_data.isOpen);
  EXPECT_EQ(Hub().m_star_count, 0);
}

TEST_F(ProgressTest, SelectionAndNextStage) {
  int changes = 0;
  const engine::Connection link = Stage().m_event_change_stage.Connect([&] { ++changes; });
  Select(MT::CLASSIC, 3, 2);
  // The addresses are compared: the selection points at the model's own stage record, not at a
  // copy, so a clear made through it changes the progress itself.
  EXPECT_EQ(Stage().m_select_stage_data, &StageOf(MT::CLASSIC, 3, 2));
  EXPECT_TRUE(Stage().SetNextStage());
  EXPECT_EQ(Stage().m_select_stage_index, 3);
  EXPECT_FALSE(Stage().IsEnableNextStage());
  EXPECT_FALSE(Stage().SetNextStage());  // the theme's last stage keeps the selection
  EXPECT_EQ(Stage().m_select_stage_index, 3);
  // Select raised one event and the successful step to stage 3 the other; the step past the end
  // raised none.
  EXPECT_EQ(changes, 2);
  // MAX names no mode, and the lookup answers with null, so callers have to check the result.
  EXPECT_EQ(Stage().GetModeByType(MT::MAX), nullptr);
}

TEST_F(ProgressTest, StageTimerSkipsPausesAndLongClearsSendNoTime) {
  Hub().SetGameType(GAME_TYPE::NORMAL);
  Select(MT::CLASSIC, 1, 7);
  Stage().StartStage();
  Advance(60.4);
  Stage().PauseGame(true);
  Advance(500);  // in the background
  Stage().PauseGame(false);
  Advance(35);
  Stage().ClearStage();
  // 60.4 seconds before the pause and 35 after it make 95.4, kept as the whole number 95. The 500
  // seconds in between do not count.
  EXPECT_EQ(Stage().m_play_time, 95);
  EXPECT_TRUE(engine::Log::Seen("Analytics: Clear_Time CLASSIC_01_007=95"));
  EXPECT_TRUE(engine::Log::Seen("Analytics: Clear_Stage CLASSIC01=007"));

  Select(MT::CLASSIC, 1, 8);
  Stage().StartStage();
  Advance(1200);
  Stage().ClearStage();
  // The long time is still kept in m_play_time; only the Clear_Time event is held back. These two
  // cases put the limit somewhere above 95 and no higher than 1200.
  EXPECT_EQ(Stage().m_play_time, 1200);
  EXPECT_FALSE(engine::Log::Seen("Clear_Time CLASSIC_01_008"));

  // A daily puzzle is not timed and sends no stage event: its clear goes to the daily bookkeeping.
  Hub().SetGameType(GAME_TYPE::DAILY);
  // The start time left by the normal stage is noted, since starting, pausing and resuming a daily
  // puzzle must all leave it alone.
  const float start = Stage().m_stage_start_time;
  // Counting the bare prefix catches an analytics event of any kind, not just the stage ones.
  const int events = engine::Log::CountSeen("Analytics: ");
  Stage().StartStage();
  Stage().PauseGame(true);
  Advance(10);
  Stage().PauseGame(false);
  EXPECT_EQ(Stage().m_stage_start_time, start);
  Hub().daily->CheckClearDaily();
  EXPECT_EQ(engine::Log::CountSeen("Analytics: "), events);
}

TEST_F(ProgressTest, ClearsAreReportedForWhoeverListens) {
  // The rules only raise the reports; here the test listens where the services would.
  ProgressReports& reports = ProgressReports::Instance();
  // All four listeners append to one list, so the test sees the order across different events as
  // well as their number.
  std::vector<std::string> heard;
  std::vector<engine::Connection> links;
  links.push_back(reports.m_event_stage_start.Connect([&] { heard.push_back("start"); }));
  links.push_back(reports.m_event_stage_clear.Connect([&] { heard.push_back("clear"); }));
  links.push_back(reports.m_event_get_hint.Connect([&](GET_HINT_PLACE place, int count) {
    heard.push_back(fmt::format("hint {} {}", static_cast<int>(place), count));
  }));
  links.push_back(reports.m_event_theme_progress.Connect([&](MODE_TYPE mode, int theme, double percent) {
    heard.push_back(fmt::format("progress {} {} {:.1f}", static_cast<int>(mode), theme, percent));
  }));
  ClearUpTo(MT::DOUBLE, 1, 3);
  const std::vector<std::string> expected = {"start", "progress 2 1 33.3", "clear",  //
                                             "start", "progress 2 1 66.7", "clear",  //
                                             "start", "hint 5 1",          "progress 2 1 100.0",
                                             "clear"};  // the last stage pays the theme's hint
  // The order is part of the check: progress is reported before the clear, and the hint before the
  // final progress. The theme has three stages, so one clear gives 33.3 percent and two give 66.7.
  EXPECT_EQ(heard, expected);

  // A daily stage starts no timer and reports no start.
  heard.clear();
  Hub().SetGameType(GAME_TYPE::DAILY);
  Stage().StartStage();
  EXPECT_TRUE(heard.empty());
}

TEST_F(ProgressTest, GameServiceProgressPercent) {
  // The wrapper is signed out here, so nothing is sent; the id mapping and the percent rule still hold.
  EXPECT_EQ(GameServiceManager::Instance().getAchievementID(MT::CLASSIC, 1), "achievement_classic_novice2");
  EXPECT_EQ(GameServiceManager::Instance().getAchievementID(MT::TRICK, 5), "achievement_trick_novice");
  // A theme with no achievement id gives an empty string rather than an error.
  EXPECT_EQ(GameServiceManager::Instance().getAchievementID(MT::DOUBLE, 6), "");
  ClearUpTo(MT::CLASSIC, 3, 1);
  // Theme 3 has three stages, so its first clear is a third. The log line shows the id and percent
  // that would have gone out.
  EXPECT_TRUE(engine::Log::Seen("progress achievement_classic_junior2 33.3% not sent"));
  EXPECT_DOUBLE_EQ(DataManager::StageData::ThemeProgressPercent(7, 28), 25.0);
  EXPECT_DOUBLE_EQ(DataManager::StageData::ThemeProgressPercent(28, 28), 100.0);
}

TEST_F(ProgressTest, CountersAndSaveErrors) {
  Hub().AddHintCount(3);
  Hub().AddHintCount(-1);
  EXPECT_EQ(Hub().m_hint_count, 2);
  EXPECT_EQ(engine::Prefs::GetInt("KEY_GET_HINT_COUNT"), 2);
  Hub().AddStarCount(-5);  // never below zero
  EXPECT_EQ(Hub().m_star_count, 0);
  // A save for an unknown mode or theme is logged and goes no further. The two messages tell which
  // lookup failed: MAX is no mode, while 77 is a missing theme in a mode that exists.
  Stage().SaveThemeData(MT::MAX, 1);
  EXPECT_TRUE(engine::Log::Seen("Mode Data NULL!(Save)"));
  Stage().SaveThemeData(MT::CLASSIC, 77);
  EXPECT_TRUE(engine::Log::Seen("Theme Data NULL!(Save)"));
  int state_events = 0;
  const engine::Connection link = Hub().m_event_change_game_state.Connect([&] { ++state_events; });
  Hub().SetGameState(GAME_STATE::PLAY);
  Hub().SetNoticeType(NOTICE_TYPE::OPEN_THEME);
  // Two setters were called but one event came: changing the notice type does not count as a
  // change of game state.
  EXPECT_EQ(state_events, 1);
  EXPECT_EQ(Hub().m_notice_type, NOTICE_TYPE::OPEN_THEME);
}

TEST_F(ProgressTest, ModeQueries) {
  GameModeData& classic = Mode(MT::CLASSIC);
  EXPECT_EQ(classic.GetLastClearThemeArrayIndex(), 0);
  ClearUpTo(MT::CLASSIC, 2, 14);
  EXPECT_EQ(classic.GetClearThemeCount(), 1);
  // Theme 2 stands at position 0 in display order, yet the result is 1, and it was 0 with nothing
  // cleared. Don't use the value as the position of the cleared theme.
  EXPECT_EQ(classic.GetLastClearThemeArrayIndex(), 1);
  GameThemeData& t = Theme(MT::CLASSIC, 1);
  EXPECT_EQ(t.GetLastOpenStageArrayIndex(), 0);
  // For stages, -1 means that none is cleared, so check for it before indexing the array.
  EXPECT_EQ(t.GetLastClearStageArrayIndex(), -1);
  ClearUpTo(MT::CLASSIC, 1, 3);
  // Array positions start at 0 and stage numbers at 1: clearing stages 1 to 3 makes position 2 the
  // last cleared and opens stage 4 at position 3.
  EXPECT_EQ(t.GetLastOpenStageArrayIndex(), 3);
  EXPECT_EQ(t.GetLastClearStageArrayIndex(), 2);
  // GetStageByIndex takes the stage number, 1 to 40 in this theme; the numbers just outside at
  // both ends give null.
  EXPECT_EQ(t.GetStageByIndex(41), nullptr);
  EXPECT_EQ(t.GetStageByIndex(0), nullptr);
}

}  // namespace
}  // namespace datatest
