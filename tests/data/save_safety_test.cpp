// Crash safety of the save files: a write stopped at any step keeps the earlier progress, bad or hostile
// file contents never crash the load and only reset their own record, and I/O errors keep the old file.
#include <dirent.h>

#include <algorithm>

#include "DataTestSupport.h"
#include "data/FileInOut.h"
#include "data/ProgressDump.h"

namespace datatest {
namespace {

using MT = MODE_TYPE;
using Step = engine::Files::WriteStep;

class SaveSafetyTest : public DataTest {};

// Stops the next write of the file named `name` at `stop` (the process "dies" there); other writes, and
// later ones, go through.
void StopNextWriteAt(Step stop, const std::string& name) {
  auto fired = std::make_shared<bool>(false);
  engine::Files::SetFaultHook([stop, name, fired](Step step, const std::string& path) {
    if (*fired || step != stop || path.size() < name.size() ||
        path.compare(path.size() - name.size(), name.size(), name) != 0)
      return true;
    *fired = true;
    return false;
  });
}

TEST_F(SaveSafetyTest, AnInterruptedSaveNeverLosesEarlierProgress) {
  // Clearing stage 4 writes the achievement file, the star count (preferences) and the theme file; each
  // of them in turn dies at each step of its write.
  for (const char* file : {"/theme102.data", "/prefs.json", "/mission.data"}) {
    for (Step stop : {Step::OpenTemp, Step::WriteData, Step::Sync, Step::Rename, Step::Done}) {
      SCOPED_TRACE(std::string(file) + " step " + std::to_string(static_cast<int>(stop)));
      engine::Prefs::DeleteAll();
      std::string cmd = "rm -rf '" + m_dir + "/Data'";
      ASSERT_EQ(std::system(cmd.c_str()), 0);
      Launch();
      ClearUpTo(MT::CLASSIC, 2, 3);  // saved progress: three stages, three stars
      Hub().AddStarCount(2);
      ASSERT_TRUE(Stage().OpenThemeByStar(MT::CLASSIC, 3));  // mode and every theme file written; 0 stars
      const std::string old_text = file[1] == 't' ? Read("theme102.data") : Read("mission.data");

      StopNextWriteAt(stop, file);
      Select(MT::CLASSIC, 2, 4);
      Stage().ClearStage();
      engine::Files::SetFaultHook(nullptr);
      const bool renamed = stop == Step::Done;
      if (!renamed && file[1] != 'p') {
        EXPECT_EQ(file[1] == 't' ? Read("theme102.data") : Read("mission.data"),
                  old_text);  // old file, whole
      }

      Launch();  // the next launch, over whatever the crash left
      EXPECT_TRUE(Theme(MT::CLASSIC, 3).save_data.isOpen);
      for (int s = 1; s <= 3; ++s) EXPECT_TRUE(StageOf(MT::CLASSIC, 2, s).isClear) << s;
      EXPECT_TRUE(StageOf(MT::CLASSIC, 2, 4).isOpen);
      // Each file holds its old content or its new one, never a mix.
      const bool theme_new = renamed || file[1] != 't';
      const bool stars_new = renamed || file[1] != 'p';
      const bool quest_new = renamed || file[1] != 'm';
      EXPECT_EQ(StageOf(MT::CLASSIC, 2, 4).isClear, theme_new);
      EXPECT_EQ(Hub().m_star_count, stars_new ? 1 : 0);
      EXPECT_EQ(Hub().achievement->getAchievementByType(ACHIEVEMENT_TYPE::GET_STAR)->current,
                quest_new ? 4 : 3);
      EXPECT_EQ(engine::Log::CountSeen("unreadable"), 0);

      // A temporary file left behind is ignored now and replaced by the next write.
      ClearUpTo(MT::CLASSIC, 2, 5);
      Launch();
      EXPECT_TRUE(StageOf(MT::CLASSIC, 2, 5).isClear);
    }
  }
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
