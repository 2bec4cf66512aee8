// The progress through the game service's saved game: saved, the data folder's progress deleted, loaded
// back with nothing lost; a saved game that is not the game's own changes nothing.
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/CloudSave.h"
#include "data/ProgressDump.h"
#include "data/StageData.h"
#include "services/GameServiceManager.h"
#include "services/LocalGameService.h"

namespace datatest {
namespace {

using MT = MODE_TYPE;

class CloudSaveTest : public DataTest {
 protected:
  const std::vector<std::string> m_keys = cloudsave::PrefKeys({"TUTORIAL_CLASSIC_FIRST"});
  // The game's wiring: the whole progress goes up, and a loaded one is read again as on a launch. As the
  // game does (it loads its first scene again), the launch comes after the service's answer has returned:
  // it replaces the service's manager, which must not vanish inside its own callback.
  bool m_relaunch = false;
  GameServiceManager& Service() {
    GameServiceManager& manager = GameServiceManager::Instance();
    if (!manager.IsInitialized()) manager.Init(std::make_unique<LocalGameService>(GameServiceConfig{}));
    manager.SetSavedGameContent([this] { return cloudsave::Make(m_keys); },
                                [this](const std::string& data) {
                                  std::string error;
                                  if (!cloudsave::Apply(data, m_keys, &error)) return false;
                                  m_relaunch = true;
                                  return true;
                                });
    return manager;
  }
};

TEST_F(CloudSaveTest, ProgressComesBackWholeAfterTheDataFolderIsDeleted) {
  Launch();
  ClearUpTo(MT::CLASSIC, 1, 9);
  Hub().AddHintCount(4);
  Hub().AddStarCount(30);
  Stage().OpenModeByStar(MT::DOUBLE);
  engine::Prefs::SetInt("TUTORIAL_CLASSIC_FIRST", 1);
  const std::string before = DumpProgress().dump(1);
  ASSERT_NE(before.find("\"isClear\""), std::string::npos);
  Service().SaveGame();
  ASSERT_TRUE(engine::Files::Exists(LocalGameService::SnapshotPath("savedata")));

  // A first launch: no Data folder, no preferences, only the cloud folder is left.
  ASSERT_EQ(std::system(("rm -rf '" + m_dir + "/Data' '" + PrefsPath() + "'").c_str()), 0);
  Launch();
  EXPECT_NE(DumpProgress().dump(1), before);
  EXPECT_EQ(engine::Prefs::GetInt("TUTORIAL_CLASSIC_FIRST", 0), 0);

  Service().LoadGame();
  ASSERT_TRUE(m_relaunch);
  Launch();
  EXPECT_EQ(DumpProgress().dump(1), before);
  EXPECT_EQ(engine::Prefs::GetInt("TUTORIAL_CLASSIC_FIRST", 0), 1);
  EXPECT_TRUE(engine::Log::Seen("GameServiceManager: progress loaded from the cloud"));
  // A new launch reads the restored files from disk, not from memory.
  Launch();
  EXPECT_EQ(DumpProgress().dump(1), before);
}

TEST_F(CloudSaveTest, ASavedGameThatIsNotTheGamesOwnChangesNothing) {
  Launch();
  ClearUpTo(MT::CLASSIC, 1, 2);
  const std::string mode_file = Read("mode.data");
  const std::string good = cloudsave::Make(m_keys);
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  } cases[] = {
      {"not JSON", "{\"format\":", "JSON"},
      {"another format", R"({"format":"other","files":{},"prefs":{}})", "format"},
      {"a path of its own", R"({"format":"hexfit-progress-1","files":{"../prefs.json":"{}"},"prefs":{}})",
       "not a save file"},
      {"a theme the tables lack",
       R"({"format":"hexfit-progress-1","files":{"theme199.data":"{}"},"prefs":{}})", "not a save file"},
      {"a preference not kept", R"({"format":"hexfit-progress-1","files":{},"prefs":{"KEY_OTHER":1}})",
       "not a kept preference"},
      {"a text as a count",
       R"({"format":"hexfit-progress-1","files":{"mode.data":"[]"},"prefs":{"KEY_GET_STAR_COUNT":"9"}})",
       "expected an integer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(cloudsave::Apply(c.text, m_keys, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(Read("mode.data"), mode_file);
    EXPECT_FALSE(engine::Files::Exists(m_dir + "/prefs.json.tmp"));
  }
  EXPECT_FALSE(engine::Files::Exists(m_dir + "/x"));
  std::string error;
  EXPECT_TRUE(cloudsave::Apply(good, m_keys, &error)) << error;
}

}  // namespace
}  // namespace datatest
