// The game's entry point: the engine runs the loop, the game registers its scenes.
#include "app/AllocationCounter.h"
#include "app/Scenes.h"
#include "engine/app/App.h"

int main(int argc, char** argv) {
  engine::App::Config config;
  config.start_scene = hexfit::StartScene();
  config.register_scenes = hexfit::RegisterScenes;
  config.allocations = hexfit::AllocationCounting();
  config.default_asset_roots = {HEXFIT_BAKED_ASSETS, HEXFIT_SOURCE_ASSETS};
  return engine::App::Main(argc, argv, std::move(config));
}
