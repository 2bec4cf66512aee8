#include "app/Scenes.h"

#include "app/demo/DemoScene.h"
#include "engine/scene/Scene.h"

namespace hexfit {

void RegisterScenes() {
  engine::SceneManager::Register("Main", demo::BuildDemoScene);
}

const char* StartScene() {
  return "Main";
}

}  // namespace hexfit
