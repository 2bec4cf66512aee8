#include "play/SceneInGame.h"

#include "data/DataManager.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/templates/Templates.h"
#include "play/GameBlockManager.h"
#include "play/GameManager.h"
#include "play/GameMapManager.h"
#include "play/HintEffect.h"
#include "play/InGameUI.h"
#include "play/PlayBridge.h"

bool SceneInGame::Build() {
  if (m_built) return m_map && m_blocks;
  m_built = true;
  engine::Node* root = node();
  if (!root->Find("Play")) {
    if (!engine::Templates::Instantiate(kLayout, root)) {
      engine::Log::Errorf("No Resources = {}", kLayout);
      return false;
    }
  }
  m_map = root->FindInTree<GameMapManager>(true);
  m_blocks = root->FindInTree<GameBlockManager>(true);
  m_ui = root->FindInTree<InGameUI>(true);
  m_hint = root->FindInTree<HintEffect>(true);
  if (!m_map || !m_blocks) {
    engine::Log::Error("SceneInGame: the layout has no board or block manager");
    return false;
  }
  GameManager::Instance()->SetViews(m_map, m_blocks, m_ui, m_hint);
  return true;
}

void SceneInGame::AndroidBackKey() {
  DataManager& hub = DataManager::Instance();
  if (hub.uidata->m_is_tutorial || play_bridge::IsFadeRunning() || hub.m_game_state != GAME_STATE::PLAY)
    return;
  play_bridge::OpenPopup(POPUP_TYPE::POPUP_PAUSE);
}

void SceneInGame::Update(float /*dt*/) {
  // The screen side routes the back key when it runs; without it the screen takes the key itself.
  if (!play_bridge::Screens() && engine::Input::BackPressed()) AndroidBackKey();
  // With the developer entries on, F5 clears the stage by putting every block at its solution cell.
  if (!engine::App::DeveloperEntries()) return;
  if (engine::Input::KeyPressedThisFrame("F5")) GameManager::Instance()->PlaceAllAtSolution();
}
