// The game with its real main scene, for the screen flows' scripted runs: the same start-up as the
// hexfit executable once it registers the main scene, plus the developer entry --stage.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/AllocationCounter.h"
#include "engine/app/App.h"
#include "ui/DebugStage.h"
#include "ui/MainScene.h"

int main(int argc, char** argv) {
  std::string error;
  std::vector<char*> args = TakeDebugStageArgs(argc, argv, error);
  if (!error.empty()) {
    std::fprintf(stderr, "hexfit-ui: %s\n", error.c_str());
    return 2;
  }
  engine::App::Config config;
  config.start_scene = "Main";
  config.register_scenes = RegisterMainScene;
  config.allocations = hexfit::AllocationCounting();
  config.default_asset_roots = {HEXFIT_BAKED_ASSETS, HEXFIT_SOURCE_ASSETS};
  return engine::App::Main(int(args.size()), args.data(), std::move(config));
}
