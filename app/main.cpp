// The game's entry point: the engine runs the loop, the game registers its scenes.
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/AllocationCounter.h"
#include "app/Scenes.h"
#include "engine/app/App.h"
#include "engine/app/EntryPoint.h"
#include "services/AdsConfig.h"
#include "services/GameService.h"
#include "ui/DebugStage.h"

int main(int argc, char** argv) {
  // The game's own flags come off the command line before the engine reads the rest:
  // `--stage MODE THEME STAGE [--daily]` (developer entry) and `--dump-progress` (runs headless).
  std::string error;
  std::vector<char*> args = TakeDebugStageArgs(argc, argv, error);
  if (!error.empty()) {
    std::fprintf(stderr, "hexfit: %s\n", error.c_str());
    return 2;
  }
  // `--ads-sim KEY=VALUE` (repeatable) changes how the simulated ad network behaves for this run,
  // `--game-service KEY=VALUE` the game service (`sign_in=fail`).
  bool dump = false;
  std::vector<char*> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    char* arg = args[i];
    if (arg && std::string_view(arg) == "--dump-progress") {
      dump = true;
    } else if (arg && std::string_view(arg) == "--ads-sim" && i + 1 < args.size() && args[i + 1]) {
      AddAdsSimulationOverride(args[++i]);
    } else if (arg && std::string_view(arg) == "--game-service" && i + 1 < args.size() && args[i + 1]) {
      AddGameServiceOverride(args[++i]);
    } else {
      rest.push_back(arg);
    }
  }
  static char headless[] = "--headless";
  if (dump) {
    hexfit::RequestProgressDump();
    bool has_headless = false;
    for (char* arg : rest) has_headless |= arg && std::string_view(arg) == headless;
    if (!has_headless) rest.insert(rest.begin() + (rest.empty() ? 0 : 1), headless);
  }

  engine::App::Config config;
  config.start_scene = hexfit::StartScene();
  config.register_scenes = hexfit::RegisterScenes;
  config.allocations = hexfit::AllocationCounting();
  config.read_only_data = dump;
  config.default_asset_roots = {HEXFIT_BAKED_ASSETS, HEXFIT_SOURCE_ASSETS};
  return engine::App::Main(int(rest.size()), rest.data(), std::move(config));
}
