#pragma once
// The in-game screen: the board, the waiting area, the block views and the HUD, built from the layout
// "InGame/InGameScreen" and handed to the stage play controller. The back key opens the pause popup.
#include "kit/SceneBase.h"

class GameBlockManager;
class GameMapManager;
class HintEffect;
class InGameUI;

class SceneInGame : public SceneBase {
 public:
  static constexpr const char* kLayout = "InGame/InGameScreen";

  GameMapManager* m_map = nullptr;
  GameBlockManager* m_blocks = nullptr;
  InGameUI* m_ui = nullptr;
  HintEffect* m_hint = nullptr;

  void AndroidBackKey() override;
  // Builds the layout (once) and hands the views to GameManager; true when every part was found.
  bool Build();

 protected:
  void Awake() override { Build(); }
  void Update(float dt) override;

 private:
  bool m_built = false;
};
