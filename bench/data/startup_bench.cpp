// The whole start-up load: every table, every save file and the settings, as the loading scene runs it
// after its wait. Over the shipped tables when they are there (else the test fixtures); target under 50 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/TableManager.h"
#include "data/DataManager.h"
#include "data/StartupLoad.h"
#include "data/TranslateManager.h"
#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/LocalTime.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/scene/Scene.h"
#include "services/GameServiceManager.h"
#include "services/ProgressServices.h"

namespace {

std::string ContentRoot() {
  const std::string shipped = HEXFIT_SOURCE_ASSETS;
  if (engine::Files::Exists(shipped + "/Tables/info.json")) return shipped;
  return std::string(HEXFIT_SOURCE_DIR) + "/tests/data/fixtures";
}

void ForgetHubs() {
  DataManager::DestroyInstance();
  TranslateManager::DestroyInstance();
  TableManager::DestroyInstance();
  GameServiceManager::DestroyInstance();
  engine::SceneManager::Shutdown();
}

struct Folder {
  std::string dir;
  Folder() {
    char tmpl[] = "/tmp/hexfit-bench-XXXXXX";
    dir = mkdtemp(tmpl);
    engine::Files::SetDataDir(dir);
    engine::Prefs::Open(dir + "/prefs.json");
  }
  ~Folder() {
    const std::string cmd = "rm -rf '" + dir + "'";
    if (std::system(cmd.c_str()) != 0) engine::Log::Error("bench: cannot clean " + dir);
  }
};

void Setup(benchmark::State& state) {
  engine::Log::SetEchoLevel(engine::LogLevel::Error);
  engine::Assets::SetRoots({ContentRoot()});
  engine::LocalTime::Pin({2026, 12, 23, 10, 0, 0});
  state.SetLabel(ContentRoot());
}

// A later launch: every file present, with progress in each theme.
void BM_StartupLoad(benchmark::State& state) {
  Setup(state);
  Folder folder;
  ForgetHubs();
  ConnectProgressServices();
  StartupLoad::LoadAllData();
  auto& stage = *DataManager::Instance().stage;
  for (auto& mode : stage.m_mode_data)
    for (auto& theme : mode.themes)
      for (auto& s : theme.save_data.stages) s.isOpen = s.isClear = s.index <= 3;
  stage.SaveAllThemeData();
  stage.SaveMode();
  for (auto _ : state) {
    state.PauseTiming();
    ForgetHubs();
    engine::Prefs::Open(folder.dir + "/prefs.json");
    state.ResumeTiming();
    ConnectProgressServices();
    StartupLoad::LoadAllData();
    benchmark::DoNotOptimize(DataManager::Instance().m_star_count);
  }
  ForgetHubs();
}
BENCHMARK(BM_StartupLoad)->Unit(benchmark::kMillisecond);

// The first launch: an empty data folder, so every save file is created.
void BM_FirstLaunchLoad(benchmark::State& state) {
  Setup(state);
  for (auto _ : state) {
    state.PauseTiming();
    ForgetHubs();
    auto folder = std::make_unique<Folder>();
    state.ResumeTiming();
    ConnectProgressServices();
    StartupLoad::LoadAllData();
    benchmark::DoNotOptimize(DataManager::Instance().m_star_count);
    state.PauseTiming();
    ForgetHubs();
    folder.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstLaunchLoad)->Unit(benchmark::kMillisecond);

}  // namespace
