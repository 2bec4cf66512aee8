/*
 * Starts a chosen stage directly and can solve the running one. The order matters: components are
 * registered before a layout is built, the selection is stored in DataManager before StartGame,
 * and SceneInGame::Build hands the views to GameManager before the stage starts.
 */
#include "play/PlayDebug.h"

#include "core/TableManager.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "play/GameManager.h"
#include "play/PlayBridge.h"
#include "play/PlayComponents.h"
#include "play/SceneInGame.h"

bool OpenStageForDebug(int mode, int theme, int stage, bool daily) {
  RegisterPlayComponents();
  const MODE_TYPE mode_type = static_cast<MODE_TYPE>(mode);
  // Checked before anything is stored, so a wrong number leaves the current selection untouched.
  if (!TableManager::Instance().stage->GetStageData(mode_type, theme, stage)) {
    engine::Log::Errorf("OpenStageForDebug: no stage table for {} {} {}", mode, theme, stage);
    return false;
  }
  DataManager& hub = DataManager::Instance();
  hub.SetGameType(daily ? GAME_TYPE::DAILY : GAME_TYPE::NORMAL);
  hub.stage->SetSelectedMode(mode_type);
  hub.stage->SetSelectedTheme(theme);
  hub.stage->SetSelectedStage(stage);

  engine::Scene* scene = engine::SceneManager::Active();
  if (!scene) return false;
  // The screen side shows the in-game screen when it runs; otherwise it is put under the canvas here.
  if (play_bridge::PlayScreens* screens = play_bridge::Screens()) screens->OpenScene(SCENE_TYPE::INGAME);
  SceneInGame* screen = scene->root()->FindInTree<SceneInGame>(true);
  if (!screen) {
    engine::Node* canvas = engine::Canvas::CreateRoot(scene->root());
    engine::Node* n = canvas->CreateChild("SceneInGame");
    screen = n->AddComponent<SceneInGame>();
    // TutorialClassic looks for Canvas/Tutorial as its parent, so the node is made when the canvas
    // lacks it.
    if (!canvas->Find("Tutorial")) canvas->CreateChild("Tutorial");
  }
  screen->node()->SetActive(true);
  // On a screen that is already built this only tells whether the board and the block manager were
  // found.
  if (!screen->Build()) return false;
  GameManager* gm = GameManager::Instance();
  if (!gm->IsInitialized()) gm->Init();
  gm->StartGame();
  engine::Log::Infof("Debug stage: mode {} theme {} stage {}{}", mode, theme, stage, daily ? " (daily)" : "");
  return true;
}

bool DebugClearCurrentStage() {
  return GameManager::Instance()->PlaceAllAtSolution();
}
