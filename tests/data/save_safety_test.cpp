// Crash safety of the save files: a change stopped at any write lands whole or not at all, bad or hostile
// file contents never crash the load and only reset their own record, and I/O errors keep the old file.
#include <dirent.h>

#include <algorithm>
#include <memory>

#include "DataTestSupport.h"
#include "data/FileInOut.h"
#include "data/ProgressDump.h"
#include "engine/base/FileGroup.h"

namespace datatest {
namespace {

using MT = MODE_TYPE;
using Step = engine::Files::WriteStep;

class SaveSafetyTest : public DataTest {
 public:
  // For the case tables below.
  using DataTest::Hub;
  using DataTest::Select;
  using DataTest::Stage;
  using DataTest::StageOf;
  using DataTest::Theme;
};

// Kills the "process" at the `kill_at`-th step of any write (counting every step of every file): that
// step and every later one fail, as nothing runs after a kill. *fired tells whether the kill came.
void KillAtStep(int kill_at, std::shared_ptr<bool> fired) {
  auto steps = std::make_shared<int>(0);
  engine::Files::SetFaultHook([kill_at, steps, fired](Step, const std::string&) {
    if (*fired) return false;
    if ((*steps)++ < kill_at) return true;
    *fired = true;
    return false;
  });
}

// A change that spans files, killed at each write step in turn: after the next start it has happened
// whole or not at all, and starting again changes nothing.
TEST_F(SaveSafetyTest, ChangesSpanningFilesLandWholeWhereverAKillStrikes) {
  struct Case {
    const char* what;
    void (*change)(SaveSafetyTest&);
    // What the change leaves, read after the next start: true when it happened, false when not.
    bool (*happened)(SaveSafetyTest&);
    // Stars and the star achievement's count before the change and after it.
    int stars_before, stars_after, got_star_before, got_star_after;
  };
  const Case cases[] = {
      {"stage clear (star, achievement, theme file)",
       [](SaveSafetyTest& t) {
         t.Select(MT::CLASSIC, 2, 4);
         t.Stage().ClearStage();
       },
       [](SaveSafetyTest& t) { return t.StageOf(MT::CLASSIC, 2, 4).isClear; }, 3, 4, 3, 4},
      {"theme bought with stars (stars, mode file, theme files)",
       [](SaveSafetyTest& t) { ASSERT_TRUE(t.Stage().OpenThemeByStar(MT::CLASSIC, 3)); },
       [](SaveSafetyTest& t) { return t.Theme(MT::CLASSIC, 3).save_data.isOpen; }, 5, 0, 3, 3},
      {"mode bought with stars (stars, mode file, theme files)",
       [](SaveSafetyTest& t) { t.Stage().OpenModeByStar(MT::DOUBLE); },
       [](SaveSafetyTest& t) {
         const bool open = t.Stage().GetModeByType(MT::DOUBLE)->isOpen;
         EXPECT_EQ(t.Theme(MT::DOUBLE, 1).save_data.isOpen, open) << "the mode and its first theme";
         return open;
       },
       10, 0, 3, 3},
      {"daily mission bought with stars (stars, daily file)",
       [](SaveSafetyTest& t) { t.Hub().daily->OpenDaily(DAILY_MISSION_TYPE::JUNIOR); },
       [](SaveSafetyTest& t) {
         return t.Hub().daily->GetDailyDataByType(DAILY_MISSION_TYPE::JUNIOR)->isOpen;
       },
       3, 0, 3, 3},
  };
  for (const Case& c : cases) {
    bool reached_the_end = false;
    for (int kill_at = 0; !reached_the_end; ++kill_at) {
      SCOPED_TRACE(std::string(c.what) + ", killed at write step " + std::to_string(kill_at));
      ASSERT_LT(kill_at, 200) << "the change never finished";
      engine::Prefs::DeleteAll();
      std::string cmd = "rm -rf '" + m_dir + "/Data'";
      ASSERT_EQ(std::system(cmd.c_str()), 0);
      Launch();
      ClearUpTo(MT::CLASSIC, 2, 3);  // three stages, three stars
      Hub().AddStarCount(c.stars_before - 3);

      auto fired = std::make_shared<bool>(false);
      KillAtStep(kill_at, fired);
      c.change(*this);
      engine::Files::SetFaultHook(nullptr);
      reached_the_end = !*fired;

      Launch();  // the next start, over whatever the kill left
      const bool happened = c.happened(*this);
      const int got_star = Hub().achievement->getAchievementByType(ACHIEVEMENT_TYPE::GET_STAR)->current;
      EXPECT_EQ(Hub().m_star_count, happened ? c.stars_after : c.stars_before);
      EXPECT_EQ(got_star, happened ? c.got_star_after : c.got_star_before);
      EXPECT_TRUE(happened || !reached_the_end);  // a change that ran to its end happened
      for (int s = 1; s <= 3; ++s) EXPECT_TRUE(StageOf(MT::CLASSIC, 2, s).isClear) << s;
      EXPECT_FALSE(engine::Files::Exists(engine::FileGroup::JournalPath()));
      EXPECT_EQ(engine::Log::CountSeen("unreadable"), 0);

      // A second start replays nothing more: no star paid twice.
      Launch();
      EXPECT_EQ(c.happened(*this), happened);
      EXPECT_EQ(Hub().m_star_count, happened ? c.stars_after : c.stars_before);
      EXPECT_EQ(Hub().achievement->getAchievementByType(ACHIEVEMENT_TYPE::GET_STAR)->current, got_star);
    }
  }
}

TEST_F(SaveSafetyTest, ATemporaryFileLeftByAKillIsIgnoredAndReplaced) {
  Launch();
  ClearUpTo(MT::CLASSIC, 2, 1);
  Write("theme102.data.tmp", "{\"index\":2,\"isOp");
  Launch();
  EXPECT_TRUE(StageOf(MT::CLASSIC, 2, 1).isClear);
  ClearUpTo(MT::CLASSIC, 2, 2);
  Launch();
  EXPECT_TRUE(StageOf(MT::CLASSIC, 2, 2).isClear);
}

TEST_F(SaveSafetyTest, AFailedWriteKeepsTheOldFileAndLogs) {
  Launch();
  ClearUpTo(MT::CLASSIC, 2, 1);
  const std::string before = Read("theme102.data");
  // The temporary file cannot be created (a folder stands in its place), as on a full or read-only disk.
  ASSERT_TRUE(engine::Files::MakeDirectories(DataPath("theme102.data.tmp")));
  ClearUpTo(MT::CLASSIC, 2, 2);
  EXPECT_EQ(Read("theme102.data"), before);
  EXPECT_TRUE(engine::Log::Seen("save failed, previous file kept"));
  Launch();
  EXPECT_TRUE(StageOf(MT::CLASSIC, 2, 1).isClear);
}

// Every file of the JSON parsing test suite, as each save file in turn: no crash, and only the record of
// that file falls back to its fresh state.
TEST_F(SaveSafetyTest, EveryParsingSuiteFileAsEverySaveFile) {
  const std::string corpus = std::string(HEXFIT_SOURCE_DIR) + "/../shared/corpora/JSONTestSuite/test_parsing";
  std::vector<std::string> files;
  if (DIR* d = opendir(corpus.c_str())) {
    while (dirent* e = readdir(d))
      if (e->d_name[0] != '.') files.push_back(corpus + "/" + e->d_name);
    closedir(d);
  }
  if (files.empty()) GTEST_SKIP() << "no corpus at " << corpus;
  std::sort(files.begin(), files.end());

  // A known saved state to fall back from.
  Launch();
  ClearUpTo(MT::CLASSIC, 2, 2);
  Hub().AddStarCount(20);
  Stage().OpenModeByStar(MT::DOUBLE);
  Hub().achievement->AddShowAD();
  const std::string names[] = {"theme102.data", "mode.data", "mission.data", "daily.data"};
  std::map<std::string, std::string> good;
  for (const auto& name : names) good[name] = Read(name);

  for (const auto& name : names) {
    for (const auto& file : files) {
      auto content = engine::Files::ReadText(file);
      if (!content) continue;
      SCOPED_TRACE(name + " <- " + file);
      for (const auto& other : names) Write(other, other == name ? *content : good[other]);
      engine::Log::SetEchoLevel(engine::LogLevel::Error);
      Launch();
      // The other files' records are unaffected.
      if (name != "theme102.data") {
        ASSERT_TRUE(StageOf(MT::CLASSIC, 2, 2).isClear);
      }
      if (name != "mode.data") {
        ASSERT_TRUE(Mode(MT::DOUBLE).isOpen);
      }
      if (name != "mission.data") {
        ASSERT_EQ(Hub().achievement->getAchievementByType(ACHIEVEMENT_TYPE::VIEW_AD)->current, 1);
      }
      ASSERT_EQ(Hub().daily->m_daily_data.size(), 5u);
      ASSERT_TRUE(StageOf(MT::CLASSIC, 2, 1).isOpen);
    }
  }
}

TEST_F(SaveSafetyTest, FileLayerSplitsPathsAndCreatesWhatIsMissing) {
  std::string dir, file;
  FileInOut::SplitPath("/a/b\\c/file.data", dir, file);
  EXPECT_EQ(dir, "/a/b/c/");
  EXPECT_EQ(file, "file.data");
  FileInOut::SplitPath("plain", dir, file);
  EXPECT_EQ(dir, "");
  EXPECT_EQ(file, "plain");

  const std::string nested = m_dir + "/x/y/z.data";
  EXPECT_EQ(FileInOut::ReadFile(nested), "");
  EXPECT_TRUE(engine::Files::Exists(nested));
  EXPECT_TRUE(FileInOut::WriteFile(nested, "{\"a\":1}"));
  EXPECT_EQ(FileInOut::ReadFile(nested), "{\"a\":1}");
  EXPECT_TRUE(FileInOut::CheckDirectoryEnable(m_dir + "/x/y", false));
  EXPECT_FALSE(FileInOut::CheckDirectoryEnable(m_dir + "/q", false));
  // A folder where a file should be: nothing read, nothing destroyed.
  engine::Files::MakeDirectories(m_dir + "/x/dir.data");
  EXPECT_EQ(FileInOut::ReadFile(m_dir + "/x/dir.data"), "");
  EXPECT_FALSE(FileInOut::WriteFile(m_dir + "/x/dir.data", "x"));
  EXPECT_TRUE(engine::Files::IsDirectory(m_dir + "/x/dir.data"));
}

}  // namespace
}  // namespace datatest
