// The list screens without drawing: frames of the stage list (a 40-stage theme) and of the Classic theme
// list (16 rows) while they are flung up and down and snap to a row, each with its heap allocations per
// frame (none once warm) and the rows built; and the first opening of each screen, template and rows.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/AllocationCounter.h"
#include "data/DataManager.h"
#include "engine/app/StepFrame.h"
#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/seq/Sequence.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "kit/list/Custom_Scrollrect.h"
#include "kit/list/Custom_Scrollrect_Pool.h"
#include "ui/MainScene.h"
#include "ui/SceneStageList.h"
#include "ui/SceneThemeList.h"
#include "ui/UIManager.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

void Frame() {
  engine::StepFrame(kStep);
}

void Run(float seconds) {
  for (int i = 0; i < int(seconds / kStep + 0.5f); ++i) Frame();
}

// A live main scene with a fresh data folder and the progress loaded; Classic selected, with the first
// theme half cleared.
void SetUpMain() {
  engine::Log::SetEchoLevel(engine::LogLevel::Error);
  const auto dir = std::filesystem::temp_directory_path() / "hexfit_bench_ui";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine::Files::SetDataDir(dir.string());
  engine::Prefs::Open((dir / "prefs.json").string());
  engine::Assets::SetRoots({HEXFIT_BAKED_ASSETS, HEXFIT_SOURCE_ASSETS});
  engine::Templates::ClearCache();
  engine::Canvas::SetScreenSize(720, 1280);
  RegisterMainScene();
  engine::SceneManager::Load("Main");
  Run(0.1f);
  auto& stage = *DataManager::Instance().stage;
  stage.SetSelectedMode(MODE_TYPE::CLASSIC);
  GameThemeData* theme = stage.m_select_mode_data->GetThemeByIndex(1);
  for (int i = 0; i < 20; ++i) {
    theme->save_data.stages[size_t(i)].isOpen = true;
    theme->save_data.stages[size_t(i)].isClear = true;
  }
  theme->save_data.stages[20].isOpen = true;
  theme->CalculateClearCount();
  stage.SetSelectedTheme(1);
}

void TearDownMain() {
  engine::Input::Reset();
  engine::Sequences::Shutdown();
  engine::SceneManager::Shutdown();
  DataManager::DestroyInstance();
}

QxBase::Custom_Scrollrect* OpenList(UIManager::SCENE_TYPE type) {
  UIManager::Instance()->OpenScene(type);
  Frame();
  SceneBase* screen = UIManager::Instance()->m_list_open_scene.back();
  if (auto* themes = dynamic_cast<SceneThemeList*>(screen)) return themes->m_scroll_rect;
  if (auto* stages = dynamic_cast<SceneStageList*>(screen)) return stages->m_scroll_rect;
  return nullptr;
}

// Frames of a list flung one way, let to slow down and snap, then flung back, over and over.
void FlingFrames(benchmark::State& state, UIManager::SCENE_TYPE type) {
  SetUpMain();
  QxBase::Custom_Scrollrect* list = OpenList(type);
  if (!list) {
    state.SkipWithError("the list screen did not open");
    TearDownMain();
    return;
  }
  int frame = 0;
  auto fling_step = [&] {
    if (frame % 120 == 0) list->SetVelocity({0, (frame / 120) % 2 ? -6000.0f : 6000.0f});
    ++frame;
    Frame();
  };
  for (int i = 0; i < 960; ++i) fling_step();  // warm: every row kind built, every list at its size
  const int rows = list->Pool()->CreatedCount();
  const engine::AllocationCounter counter = hexfit::AllocationCounting();
  uint64_t allocations = 0;
  int snaps = 0;
  list->m_OnScrollerSnapped = [&](QxBase::Custom_Scrollrect*, int, int) { ++snaps; };
  for (auto _ : state) {
    counter.enable(true);
    const uint64_t before = counter.count();
    fling_step();
    allocations += counter.count() - before;
    counter.enable(false);
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
  state.counters["new_rows"] = double(list->Pool()->CreatedCount() - rows);
  state.counters["snaps"] = double(snaps);
  list->m_OnScrollerSnapped = nullptr;
  TearDownMain();
}

void BM_StageListFlingFrame(benchmark::State& state) {
  FlingFrames(state, UIManager::SCENE_TYPE::STAGE_LIST);
}
BENCHMARK(BM_StageListFlingFrame)->Iterations(3600);

void BM_ThemeListFlingFrame(benchmark::State& state) {
  FlingFrames(state, UIManager::SCENE_TYPE::THEME_LIST);
}
BENCHMARK(BM_ThemeListFlingFrame)->Iterations(3600);

// The first opening of a screen: its template built, its rows built and filled, the first jump.
void FirstOpen(benchmark::State& state, UIManager::SCENE_TYPE type) {
  for (auto _ : state) {
    state.PauseTiming();
    SetUpMain();
    state.ResumeTiming();
    UIManager::Instance()->OpenScene(type);
    state.PauseTiming();
    TearDownMain();
    state.ResumeTiming();
  }
}

void BM_ThemeListFirstOpen(benchmark::State& state) {
  FirstOpen(state, UIManager::SCENE_TYPE::THEME_LIST);
}
BENCHMARK(BM_ThemeListFirstOpen)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_StageListFirstOpen(benchmark::State& state) {
  FirstOpen(state, UIManager::SCENE_TYPE::STAGE_LIST);
}
BENCHMARK(BM_StageListFirstOpen)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
