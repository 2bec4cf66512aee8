// One save file (or the preference store) of the player's data folder replaced by the input, or the input
// applied as a saved game from the game service, then a launch as the game makes it: every table and save
// read, the start-up rules applied, the whole model dumped, and a few of the changes play makes (a clear, a
// star, the daily bonus), each written back.
#include "FuzzSupport.h"
#include "core/TableManager.h"
#include "data/CloudSave.h"
#include "data/DataManager.h"
#include "data/ProgressDump.h"
#include "data/StartupLoad.h"
#include "data/TranslateManager.h"
#include "engine/base/Assets.h"
#include "engine/base/LocalTime.h"
#include "engine/base/Prefs.h"
#include "engine/base/Random.h"
#include "services/GameServiceManager.h"
#include "services/ProgressServices.h"

namespace {
const char* const kFiles[] = {"Data/theme101.data", "Data/theme102.data", "Data/mode.data",
                              "Data/daily.data",    "Data/mission.data",  "prefs.json"};
// The selector after the files: the input is a saved game from the game service.
constexpr size_t kSavedGame = std::size(kFiles);

void Launch(const std::string& dir) {
  DataManager::DestroyInstance();
  TranslateManager::DestroyInstance();
  TableManager::DestroyInstance();
  GameServiceManager::DestroyInstance();
  engine::Random::Seed(7);
  engine::Prefs::Open(engine::Files::Join(dir, "prefs.json"));
  ConnectProgressServices();
  StartupLoad::LoadAllData();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Quiet();
  if (size == 0) return 0;
  static const bool ready = [] {
    engine::Assets::SetRoots({std::string(HEXFIT_SOURCE_DIR) + "/tests/data/fixtures"});
    engine::LocalTime::Pin({2026, 12, 23, 10, 0, 0});
    engine::Files::SetDataDir(engine::Files::Join(fuzz::Scratch(), "data"));
    return true;
  }();
  (void)ready;
  const std::string dir = engine::Files::DataDir();
  for (const char* name : kFiles) engine::Files::Remove(engine::Files::Join(dir, name));
  engine::Files::Remove(engine::Files::Join(dir, "prefs.json.bad"));
  const size_t selector = data[0] % (std::size(kFiles) + 1);
  if (selector == kSavedGame) {
    Launch(dir);  // the saved game names the files of the loaded tables
    std::string error;
    (void)cloudsave::Apply(std::string(fuzz::Text(data + 1, size - 1)), cloudsave::PrefKeys({}), &error);
  } else {
    fuzz::Put("data/" + std::string(kFiles[selector]), fuzz::Text(data + 1, size - 1));
  }
  Launch(dir);
  (void)DumpProgress().dump();

  DataManager& hub = DataManager::Instance();
  auto& stage = *hub.stage;
  stage.SetSelectedMode(MODE_TYPE::CLASSIC);
  stage.SetSelectedTheme(1);
  stage.SetSelectedStage(1);
  stage.StartStage();
  stage.ClearStage();
  hub.AddStarCount(1);
  hub.AddHintCount(1);
  hub.achievement->AddShowAD();
  hub.daily->GetDailyBonus(1);
  (void)hub.daily->CheckClearDaily();
  (void)DumpProgress().dump();
  return 0;
}
