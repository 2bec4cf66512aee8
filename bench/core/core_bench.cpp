#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/HexaManager.h"
#include "core/TableManager.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "tools/levels/Solver.h"
#include "tools/levels/Verify.h"

namespace {

const std::string kTables = std::string(HEXFIT_SOURCE_ASSETS) + "/Tables";

std::vector<TableStage> LoadAllStages() {
  std::vector<TableStage> stages;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kTables)) {
    if (entry.path().filename().string().rfind("map_", 0) != 0) continue;
    auto text = engine::Files::ReadText(entry.path().string());
    TableStage stage;
    if (text && jsonread::ParseText(*text, stage)) stages.push_back(std::move(stage));
  }
  return stages;
}

// The whole check as `hexfit-levels verify` runs it: reading, parsing, every rule, the solver, the tables.
void BM_VerifyShippedTables(benchmark::State& state) {
  int stages = 0;
  for (auto _ : state) {
    VerifyReport report = VerifyTables(kTables);
    stages = report.stages_verified;
    if (!report.ok()) state.SkipWithError("the shipped tables fail the check");
    benchmark::DoNotOptimize(report);
  }
  state.counters["stages"] = stages;
  // Seconds per stage.
  state.counters["per_stage"] =
      benchmark::Counter(static_cast<double>(stages),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_VerifyShippedTables)->Unit(benchmark::kMillisecond);

// The solver alone, finding the first layout of every stage held in memory.
void BM_SolveFirstLayout(benchmark::State& state) {
  static const std::vector<TableStage> stages = LoadAllStages();
  for (auto _ : state) {
    for (const auto& stage : stages) benchmark::DoNotOptimize(StageSolver(stage).Solve(1));
  }
  state.counters["per_stage"] =
      benchmark::Counter(static_cast<double>(stages.size()),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SolveFirstLayout)->Unit(benchmark::kMillisecond);

// The fit test for every block at every anchor of the hardest Classic stage: what a drag step costs.
void BM_FitTestDragStep(benchmark::State& state) {
  engine::Log::SetEchoLevel(engine::LogLevel::Error);
  auto text = engine::Files::ReadText(kTables + "/mode_01/theme_16/map_01_16_040.json");
  static TableStage stage;
  if (!text || !jsonread::ParseText(*text, stage)) {
    state.SkipWithError("stage missing");
    return;
  }
  HexaManager hexa;
  hexa.Init();
  hexa.SetStageData(stage, nullptr);
  int64_t tests = 0;
  for (auto _ : state) {
    for (const auto& block : stage.blocks)
      for (int x = -1; x <= 9; ++x)
        for (int y = -1; y <= 6; ++y) {
          benchmark::DoNotOptimize(hexa.IsEnablePutBlock(block.index, x, y));
          ++tests;
        }
  }
  state.SetItemsProcessed(tests);
}
BENCHMARK(BM_FitTestDragStep);

}  // namespace
