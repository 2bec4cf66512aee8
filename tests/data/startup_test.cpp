// Start-up loading: the first launch, a second launch over the files it left, and the reading rules of the
// tables and the save files.
#include <dirent.h>

#include <set>

#include "DataTestSupport.h"
#include "data/ProgressDump.h"
#include "data/SaveFormat.h"
#include "ui/Intro.h"

namespace datatest {
namespace {

using MT = MODE_TYPE;

// Runs start-up loading over a fresh folder, over files left by an earlier launch and over
// hand-written save files, then checks the state that results. Tests that need a special file
// write it before Launch, as the files are read during the launch. Comparing progress dumps from
// before and after a relaunch shows that nothing was lost, and the last test drives the loading
// scene frame by frame. ListFolder gives the names in a folder without those starting with a dot,
// and an empty set when the folder cannot be opened.
std::set<std::string> ListFolder(const std::string& dir) {
  std::set<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.') names.insert(e->d_name);
    closedir(d);
  }
  return names;
}

class StartupTest : public DataTest {};

TEST_F(StartupTest, FirstLaunchOpensFreeThemesFirstStagesAndTheFreeMode) {
  Launch();
  EXPECT_EQ(Hub().m_star_count, 0);
  EXPECT_EQ(Hub().m_hint_count, 0);
  EXPECT_TRUE(Mode(MT::CLASSIC).isOpen);  // its theme 1 is free
  EXPECT_FALSE(Mode(MT::DOUBLE).isOpen);
  EXPECT_FALSE(Mode(MT::TRICK).isOpen);  // theme 2 is free, but the mode's price is theme 1's
  for (const auto& mode : Stage().m_mode_data) {
    for (const auto& theme : mode.themes) {
      SCOPED_TRACE(theme.theme);
      // The value in open is the price in stars, so 0 means free. Canyon, checked below, costs 5
      // and starts closed.
      EXPECT_EQ(theme.save_data.isOpen, theme.open == 0);
      EXPECT_FALSE(theme.save_data.isClear);
      // Must stop the test here, as the next line reads the first stage.
      ASSERT_FALSE(theme.save_data.stages.empty());
      EXPECT_TRUE(theme.save_data.stages[0].isOpen);  // whether or not the theme is open
      for (size_t i = 1; i < theme.save_data.stages.size(); ++i)
        EXPECT_FALSE(theme.save_data.stages[i].isOpen);
      EXPECT_EQ(theme.clear_count, 0);
    }
  }
  // Display order from the sort tables; a theme missing from its table sorts first.
  EXPECT_EQ(Mode(MT::CLASSIC).themes[0].index, 2);
  EXPECT_EQ(Mode(MT::CLASSIC).themes[1].index, 1);
  EXPECT_EQ(Mode(MT::TRICK).themes[0].index, 1);
  EXPECT_EQ(Mode(MT::TRICK).themes[0].sort, 0);
  EXPECT_EQ(Theme(MT::CLASSIC, 3).theme, "Canyon");
  EXPECT_EQ(Theme(MT::CLASSIC, 3).open, 5);
  // Bonus stages 20 and 40.
  EXPECT_TRUE(StageOf(MT::CLASSIC, 1, 20).isHintItem);
  EXPECT_TRUE(StageOf(MT::CLASSIC, 1, 40).isHintItem);
  EXPECT_FALSE(StageOf(MT::CLASSIC, 1, 19).isHintItem);
  EXPECT_EQ(Hub().m_language, SystemLanguage::English);
  EXPECT_TRUE(Hub().isBGM_ON && Hub().isSFX_ON && Hub().isLoadClearData);
  EXPECT_FALSE(engine::Log::Seen("Theme Info Null"));
}

TEST_F(StartupTest, FirstLaunchLeavesEmptyFilesAndTheDailyFile) {
  Launch();
  const auto names = ListFolder(m_dir + "/Data");
  // The number in a theme file's name is the mode number times 100 plus the theme index: mode 3,
  // theme 2 gives theme302.data.
  const std::set<std::string> expected = {"mode.data",     "mission.data",  "daily.data",    "theme101.data",
                                          "theme102.data", "theme103.data", "theme201.data", "theme202.data",
                                          "theme301.data", "theme302.data"};
  EXPECT_EQ(names, expected);
  for (const auto& name : expected) {
    if (name != "daily.data") {
      // An empty file means that nothing has been saved yet. Only the daily missions are written
      // during the first launch.
      EXPECT_EQ(Read(name), "") << name;
    }
  }
  const std::string daily = Read("daily.data");
  EXPECT_EQ(daily.find('\n'), std::string::npos);
  // Only the start of the text is compared; the missions that follow are left open.
  EXPECT_EQ(daily.rfind("{\"time\":\"2026-12-23T00:00:00\",\"time_daily_bonus\":\"0001-01-01T00:00:00\","
                        "\"array_dailys\":[{\"type\":0,",
                        0),
            0u)
      << daily;
  // The bonus time in the file lies far in the past, so a bonus is due at once.
  EXPECT_TRUE(Hub().daily->CheckNewDailyBonus());  // offered at the first title screen
}

TEST_F(StartupTest, DumpNamesModesThemesStagesCountersDailyAndAchievements) {
  // No Launch is needed, as this call loads by itself. The parse throws if the dump is not valid
  // JSON.
  auto dump = nlohmann::json::parse(LoadAndDumpProgress());
  for (const char* key : {"counters", "settings", "modes", "daily", "achievements"})
    EXPECT_TRUE(dump.contains(key));
  EXPECT_EQ(dump["modes"].size(), 3u);
  EXPECT_EQ(dump["modes"][0]["themes"][0]["theme"], "Harbor");
  // Themes are listed in display order, so entry 0 is theme 2 and entry 1 is theme 1, the one with
  // 40 stages.
  EXPECT_EQ(dump["modes"][0]["themes"][1]["stages"].size(), 40u);
  EXPECT_EQ(dump["daily"]["missions"].size(), 5u);
  EXPECT_EQ(dump["achievements"].size(), 7u);
}

TEST_F(StartupTest, SecondLaunchReadsTheFilesWithoutErrorAndGivesTheSameState) {
  Launch();
  const auto first = DumpProgress();
  // Drops the first launch's log lines, so the counts below cover the second launch only.
  engine::Log::ClearHistory();
  Launch();
  EXPECT_EQ(DumpProgress(), first);
  EXPECT_EQ(engine::Log::CountSeen("unreadable"), 0);
  EXPECT_EQ(engine::Log::CountSeen("missing"), 0);
}

TEST_F(StartupTest, ProgressSurvivesARelaunch) {
  Launch();
  ClearUpTo(MT::CLASSIC, 2, 3);
  Hub().AddStarCount(10);
  // Three cleared stages give 3 stars and the line above adds 10. Opening the mode costs 10, which
  // leaves the 3 checked at the end.
  Stage().OpenModeByStar(MT::DOUBLE);
  const auto before = DumpProgress();
  Launch();
  EXPECT_EQ(DumpProgress(), before);
  // Clearing stage 3 opened stage 4, and that must come back from the file too.
  EXPECT_TRUE(StageOf(MT::CLASSIC, 2, 4).isOpen);
  EXPECT_EQ(Hub().m_star_count, 3);
}

TEST_F(StartupTest, TheStageAfterTheLastClearedOneOpensWhenTheTableGrew) {
  // A file from an older table with 12 stages, all cleared, stage 13 never written.
  ThemeSaveData old;
  old.index = 2;
  old.isOpen = true;
  for (int i = 1; i <= 12; ++i) {
    StageSaveData s(i);
    s.isOpen = s.isClear = true;
    old.stages.push_back(s);
  }
  old.isClear = true;
  Write("theme102.data", ToSaveText(old));
  Launch();
  // Loading opens just the one stage that follows the last cleared one: 13 opens, 14 stays closed.
  EXPECT_TRUE(StageOf(MT::CLASSIC, 2, 13).isOpen);
  EXPECT_FALSE(StageOf(MT::CLASSIC, 2, 13).isClear);
  EXPECT_FALSE(StageOf(MT::CLASSIC, 2, 14).isOpen);
  // The file written above sets no count, so the 12 comes from its cleared stages.
  EXPECT_EQ(Theme(MT::CLASSIC, 2).clear_count, 12);
}

TEST_F(StartupTest, ThemeFileRulesForStagesAndBonusFlags) {
  // Extra stages are ignored; a bonus flag saved false stays false.
  ThemeSaveData saved;
  saved.index = 3;
  for (int i = 1; i <= 5; ++i) {
    StageSaveData s(i);
    s.isOpen = true;
    saved.stages.push_back(s);
  }
  Write("theme103.data", ToSaveText(saved));
  Launch();
  // The file has five stages but the table has three for this theme, and the table decides the
  // size.
  EXPECT_EQ(Theme(MT::CLASSIC, 3).save_data.stages.size(), 3u);
  EXPECT_TRUE(StageOf(MT::CLASSIC, 3, 3).isOpen);

  ThemeSaveData big = Theme(MT::CLASSIC, 1).save_data;
  // Stages count from 1 and the array from 0, so entry 19 is stage 20. Stage 40 keeps its flag and
  // shows that only the saved change took effect.
  big.stages[19].isHintItem = false;
  Write("theme101.data", ToSaveText(big));
  Launch();
  EXPECT_FALSE(StageOf(MT::CLASSIC, 1, 20).isHintItem);
  EXPECT_TRUE(StageOf(MT::CLASSIC, 1, 40).isHintItem);
}

TEST_F(StartupTest, ModeFileStopsAtAModeOutOfRange) {
  // Entries are applied in file order until one is out of range. Mode 2 comes before the bad 4 and
  // opens; mode 3 comes after it and does not.
  Write("mode.data", R"([{"mode":2,"isOpen":true},{"mode":4,"isOpen":true},{"mode":3,"isOpen":true}])");
  Launch();
  EXPECT_TRUE(Mode(MT::DOUBLE).isOpen);
  EXPECT_FALSE(Mode(MT::TRICK).isOpen);  // after the out-of-range entry: not applied
  // Modes start at 1, so the 0 ends the reading at once and mode 2 stays closed, although the
  // previous launch had opened it.
  Write("mode.data", R"([{"mode":0,"isOpen":true},{"mode":2,"isOpen":true}])");
  Launch();
  EXPECT_FALSE(Mode(MT::DOUBLE).isOpen);
}

TEST_F(StartupTest, WrongTypesAndBrokenFilesLeaveOnlyThatRecordFresh) {
  Launch();
  ClearUpTo(MT::CLASSIC, 1, 2);
  ClearUpTo(MT::CLASSIC, 2, 2);
  // Kept to show that loading beside a broken file leaves the good one unchanged to the byte.
  const std::string good102 = Read("theme102.data");
  // A string where a boolean belongs makes the whole record fall back to fresh, so the stages
  // cleared above are lost for this theme only.
  Write("theme101.data", R"({"index":1,"isOpen":"yes","stages":[]})");  // a wrongly typed value
  Launch();
  EXPECT_FALSE(StageOf(MT::CLASSIC, 1, 1).isClear);
  EXPECT_TRUE(StageOf(MT::CLASSIC, 2, 2).isClear);
  EXPECT_EQ(Read("theme102.data"), good102);
  // The number 1 does not pass for true: there is no conversion between types.
  Write("mode.data", "[{\"mode\":2,\"isOpen\":1}]");
  Launch();
  EXPECT_FALSE(Mode(MT::DOUBLE).isOpen);
}

TEST_F(StartupTest, ThemeKeysAndMissingThemeRows) {
  const std::vector<TableThemeInfo> rows = {{307, "a", "", 1}, {316, "b", "", 2}, {307, "late", "", 3}};
  EXPECT_EQ(StartupLoad::GetThemeInfoData(rows, MT::TRICK, 7)->theme, "a");  // the first row with the key
  EXPECT_EQ(StartupLoad::GetThemeInfoData(rows, MT::TRICK, 16)->theme, "b");
  EXPECT_EQ(StartupLoad::GetThemeInfoData(rows, MT::TRICK, 8), nullptr);
  EXPECT_EQ(StartupLoad::GetThemeInfoData(rows, MT::TRICK, -1), nullptr);  // no theme has a key
  // Theme 100 has no key: it must not take the row of another theme.
  const std::vector<TableThemeInfo> wide = {{200, "double0", "", 1}, {1100, "long", "", 1}};
  EXPECT_EQ(StartupLoad::GetThemeInfoData(wide, MT::CLASSIC, 100), nullptr);
  EXPECT_EQ(DataManager::StageData::ThemeFilePath(MT::TRICK, 7), m_dir + "/Data/theme307.data");

  // A theme without a row: logged, nameless, free.
  const std::string override_root = m_dir + "/assets";
  engine::Files::MakeDirectories(override_root + "/Tables");
  ASSERT_TRUE(engine::Files::WriteTextAtomic(override_root + "/Tables/theme.json",
                                             R"([{"index":101,"theme":"Meadow","info":"","open":0}])"));
  engine::Assets::SetRoots({override_root, FixtureRoot()});
  Launch();
  EXPECT_TRUE(engine::Log::Seen("Theme Info Null(LoadTableData)"));
  EXPECT_EQ(Theme(MT::DOUBLE, 1).theme, "");
  EXPECT_EQ(Theme(MT::DOUBLE, 1).open, 0);
  EXPECT_TRUE(Theme(MT::DOUBLE, 1).save_data.isOpen);
  EXPECT_TRUE(Mode(MT::DOUBLE).isOpen);
}

TEST_F(StartupTest, SignInAtLaunchOnlyWhenThePlayerAskedForIt) {
  // The loading scene itself: the wait, then the loaders and the sign-in rule.
  auto run_intro = [&](int frames) {
    engine::Scene scene("Intro");
    BuildIntroScene(scene);
    Intro* intro = scene.Find("Intro")->GetComponent<Intro>();
    for (int i = 0; i < frames; ++i) {
      engine::Time::BeginFrame(1.0 / 60);
      scene.Update(1.0f / 60);
    }
    return intro->IsLoaded();
  };
  // The wait counts from the scene's load, not from its first update.
  EXPECT_FALSE(run_intro(197));  // 3.28 s: still waiting, nothing read
  EXPECT_FALSE(engine::Log::Seen("Intro: tables loaded"));
  EXPECT_FALSE(engine::Files::Exists(DataPath("daily.data")));
  ForgetHubs();
  EXPECT_TRUE(run_intro(198));
  EXPECT_TRUE(engine::Log::Seen("Intro: tables loaded"));
  EXPECT_EQ(GameServiceManager::Instance().LoginAttempts(), 0);

  ForgetHubs();
  engine::Prefs::SetInt(DataManager::KEY_GOOGLE_LOGIN_ENABLE, 1);
  EXPECT_TRUE(run_intro(198));
  EXPECT_EQ(GameServiceManager::Instance().LoginAttempts(), 1);
}

TEST_F(StartupTest, TheWaitCountsALongFrameInFull) {
  // The clock cuts a frame's step to 0.1 s and keeps the rest as real time: the wait still ends 3.3 s
  // after the scene was loaded, not 3.3 s of frame steps.
  engine::Scene scene("Intro");
  BuildIntroScene(scene);
  Intro* intro = scene.Find("Intro")->GetComponent<Intro>();
  auto frame = [&](double step, double beyond) {
    engine::Time::BeginFrame(step);
    engine::Time::AdvanceRealtime(beyond);
    scene.Update(float(step));
  };
  frame(0.1, 3.1);                  // a long first frame
  EXPECT_FALSE(intro->IsLoaded());  // 3.2 s in
  frame(0.1, 0);
  EXPECT_TRUE(intro->IsLoaded());  // 3.3 s in
}

}  // namespace
}  // namespace datatest
