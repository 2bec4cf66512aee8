#pragma once
// The one seam between stage play and the screens. Stage play never includes ui/ and does not link it; it
// says what it wants (a popup, a screen, a fade, the mode backdrop, a sound) through the functions below,
// and the screen side decides what that means. Every wish is also kept in a short history that tests and
// scripted runs read.
//
// How a screen side plugs in: implement `play_bridge::PlayScreens` and hand it to `SetScreens` while it
// runs (`SetScreens(nullptr)` when it goes). The screen manager does this for the main scene
// (ui/UIPlayScreens.h, installed by `UIManager` while it lives). Without a screen side (tests, the stage
// runner) popups and screens are only logged, a fade waits its time and calls back, sounds play nothing.
// Screens and popups that the screen side opens call stage play directly (`GameManager::StartGame()` ...):
// ui/ may include play/, never the reverse.
#include <functional>
#include <string>
#include <vector>

#include "core/Enums.h"

class SceneInGame;

namespace play_bridge {

// The screen side, as stage play sees it.
class PlayScreens {
 public:
  virtual ~PlayScreens() = default;
  virtual void OpenPopup(POPUP_TYPE type) = 0;
  virtual void ClosePopup(POPUP_TYPE type) = 0;
  virtual void OpenScene(SCENE_TYPE type) = 0;
  // The in-game screen's mode backdrop.
  virtual void SetModeBackground() = 0;
  virtual void ShowFadeInOut(float seconds, std::function<void()> on_dark) = 0;
  virtual bool IsFadeRunning() const = 0;
  virtual void PlayEffectSound(SOUND_EFFECT_TYPE type) = 0;
  virtual void PlayUISound(SOUND_UI_TYPE type) = 0;
  // Where the row of block-clear sounds goes on.
  virtual void SetBlockClearEffectIndex(int index) = 0;
  virtual int BlockClearEffectIndex() const = 0;
  // The in-game screen the screen side placed in its scene; nullptr when it has none. The screen side
  // also routes the back key to it.
  virtual SceneInGame* InGameScreen() const = 0;
};

// The screen side now running, or nullptr.
void SetScreens(PlayScreens* screens);
PlayScreens* Screens();

const char* PopupName(POPUP_TYPE type);
const char* SceneName(SCENE_TYPE type);
const char* EffectName(SOUND_EFFECT_TYPE type);

void OpenPopup(POPUP_TYPE type);
void ClosePopup(POPUP_TYPE type);
void OpenScene(SCENE_TYPE type);
void SetModeBackground();
// Darkens the screen over `seconds`, runs `on_dark` while it is black, then clears it again.
void ShowFadeInOut(float seconds, std::function<void()> on_dark);
bool IsFadeRunning();

void PlayEffectSound(SOUND_EFFECT_TYPE type);
void PlayUISound(SOUND_UI_TYPE type);
void SetBlockClearEffectIndex(int index);
int BlockClearEffectIndex();

// The in-game screen of the screen side; nullptr without one.
SceneInGame* InGameScreen();

// The yellow title sprite of a theme name; "" when there is none.
std::string ThemeTitleSprite(const std::string& theme);

// What was asked for, oldest first ("popup POPUP_RESULT_CLEAR_STAGE", "sfx BLOCK_PUT_MAP", ...).
const std::vector<std::string>& History();
void ClearHistory();

}  // namespace play_bridge
