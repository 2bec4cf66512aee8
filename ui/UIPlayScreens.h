#pragma once
// The screen side of stage play's seam (play/PlayBridge.h): what stage play asks for, answered by the screen
// manager that owns this object and by the sound manager. The screen manager installs it while it is the
// running instance.
#include <functional>

#include "play/PlayBridge.h"

class UIManager;

class UIPlayScreens : public play_bridge::PlayScreens {
 public:
  explicit UIPlayScreens(UIManager& ui) : m_ui(ui) {}

  void OpenPopup(POPUP_TYPE type) override;
  void ClosePopup(POPUP_TYPE type) override;
  void OpenScene(SCENE_TYPE type) override;
  void SetModeBackground() override;
  void ShowFadeInOut(float seconds, std::function<void()> on_dark) override;
  bool IsFadeRunning() const override;
  void PlayEffectSound(SOUND_EFFECT_TYPE type) override;
  void PlayUISound(SOUND_UI_TYPE type) override;
  void SetBlockClearEffectIndex(int index) override;
  int BlockClearEffectIndex() const override;
  SceneInGame* InGameScreen() const override;

 private:
  UIManager& m_ui;
};
