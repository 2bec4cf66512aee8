// Stage play without drawing: loading a stage into the views with the pool warm, and frames of a held
// block dragged in a circle over the board. Each reports its heap allocations per iteration.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "app/AllocationCounter.h"
#include "data/DataManager.h"
#include "data/StartupLoad.h"
#include "engine/app/StepFrame.h"
#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Prefs.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/seq/Sequence.h"
#include "engine/ui/Canvas.h"
#include "play/BlockTileManager.h"
#include "play/GameBlock.h"
#include "play/GameBlockManager.h"
#include "play/GameBlockTile.h"
#include "play/GameManager.h"
#include "play/PlayDebug.h"
#include "services/ProgressServices.h"

namespace {

// Every frame advances by the same fixed step, so a run covers the same stretch of game time
// however long the frames really take.
constexpr float kStep = 1.0f / 60.0f;

void Frame() {
  engine::StepFrame(kStep);
}

// The added half rounds to the nearest whole frame, so float error in the division cannot drop
// one: 1.3 seconds gives about 78 + 0.5, cut to 78 frames.
void Run(float seconds) {
  for (int i = 0; i < int(seconds / kStep + 0.5f); ++i) Frame();
}

// A live main scene with the data loaded and the in-game screen on a stage.
void SetUpStage(int mode, int theme, int stage) {
  engine::Log::SetEchoLevel(engine::LogLevel::Error);
  const auto dir = std::filesystem::temp_directory_path() / "hexfit_bench_play";
  // Saves and preferences left by an earlier run are removed before anything opens the folder, so
  // each setup starts from the same state.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine::Files::SetDataDir(dir.string());
  engine::Prefs::Open((dir / "prefs.json").string());
  engine::Prefs::SetInt("TUTORIAL_CLASSIC_FIRST", 1);
  engine::Assets::SetRoots({HEXFIT_SOURCE_ASSETS});
  ConnectProgressServices();
  StartupLoad::LoadAllData();
  engine::Canvas::SetScreenSize(720, 1280);
  engine::SceneManager::Register("Main", [](engine::Scene&) {});
  engine::SceneManager::Load("Main");
  OpenStageForDebug(mode, theme, stage, false);
  // These 78 frames pass before any counting, which keeps the work of opening the stage out of the
  // figures.
  Run(1.3f);
}

void TearDownStage() {
  // The drag benchmark ends with its pointer still down, so the input state is cleared before
  // another benchmark sets up.
  engine::Input::Reset();
  engine::Sequences::Shutdown();
  engine::SceneManager::Shutdown();
}

// The library may call a benchmark function several times while it settles the iteration count, so
// each call builds and tears down its own stage.
void BM_LoadStageWarmPool(benchmark::State& state) {
  SetUpStage(1, 3, 10);
  const engine::AllocationCounter counter = hexfit::AllocationCounting();
  // Taken after the setup, so the difference reported as new_tiles holds only tiles created by the
  // loads in the loop. It is a total, not a figure per load.
  const int tiles = BlockTileManager::Instance()->CreatedTiles();
  const int stages[2] = {10, 11};
  int k = 0;
  uint64_t allocations = 0;
  for (auto _ : state) {
    auto& selected = *DataManager::Instance().stage;
    // The low bit of k alternates the stages: 10, 11, 10 and so on. The first load repeats the
    // stage the setup opened; after that each load changes stage. Selecting happens before
    // counting is enabled and is not included.
    selected.SetSelectedStage(stages[k++ & 1]);
    counter.enable(true);
    const uint64_t before = counter.count();
    GameManager::Instance()->StartGame();
    allocations += counter.count() - before;
    counter.enable(false);
  }
  state.counters["allocs/load"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
  state.counters["new_tiles"] = double(BlockTileManager::Instance()->CreatedTiles() - tiles);
  TearDownStage();
}
BENCHMARK(BM_LoadStageWarmPool);

void BM_DragFrame(benchmark::State& state) {
  SetUpStage(1, 3, 10);
  // Both front() calls need a stage with at least one block, and that block at least one tile.
  GameBlock* block = GameManager::Instance()->blockmanager->m_list_blocks.front();
  engine::Input::PointerDown(
      engine::Canvas::WorldToScreen(block->m_list_tiles.front()->node()->WorldPosition()));
  // The press gets a frame of its own before the loop, so picking the block up is not counted as
  // dragging.
  Frame();
  const engine::AllocationCounter counter = hexfit::AllocationCounting();
  float t = 0;
  uint64_t allocations = 0;
  for (auto _ : state) {
    // The angle grows by 3 radians per second of game time, or 0.05 per frame, so a full circle
    // takes about 126 frames. With radius 180 the pointer moves about 9 units a frame, and y stays
    // between 20 and 380.
    t += kStep;
    const engine::Vec2 p =
        engine::Vec2(0, 200) + engine::Vec2(std::cos(t * 3.0f), std::sin(t * 3.0f)) * 180.0f;
    counter.enable(true);
    const uint64_t before = counter.count();
    engine::Input::PointerMove(engine::Canvas::WorldToScreen(p));
    Frame();
    allocations += counter.count() - before;
    counter.enable(false);
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
  TearDownStage();
}
BENCHMARK(BM_DragFrame);

}  // namespace
