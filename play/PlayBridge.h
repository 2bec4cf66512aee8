#pragma once
// The few calls stage play makes into the screen manager, the sound manager and the sprite texts, in one
// place. Each call is also kept in a short history that tests and scripted runs read. Without a screen
// manager in the scene (tests, the stage runner) popups and screens are only logged.
#include <functional>
#include <string>
#include <vector>

#include "kit/SoundManager.h"
#include "ui/UIManager.h"

namespace play_bridge {

// The screen manager's popups and screens and the sound manager's clips, by their own enumerations.
using POPUP_TYPE = UIManager::POPUP_TYPE;
using SCENE_TYPE = UIManager::SCENE_TYPE;
using SOUND_EFFECT_TYPE = SoundManager::SOUND_EFFECT_TYPE;
using SOUND_UI_TYPE = SoundManager::SOUND_UI_TYPE;

const char* PopupName(POPUP_TYPE type);
const char* SceneName(SCENE_TYPE type);
const char* EffectName(SOUND_EFFECT_TYPE type);

void OpenPopup(POPUP_TYPE type);
void ClosePopup(POPUP_TYPE type);
void OpenScene(SCENE_TYPE type);
// The in-game screen's mode backdrop.
void SetModeBackground();
// Darkens the screen over `seconds`, runs `on_dark` while it is black, then clears it again.
void ShowFadeInOut(float seconds, std::function<void()> on_dark);
bool IsFadeRunning();

void PlayEffectSound(SOUND_EFFECT_TYPE type);
void PlayUISound(SOUND_UI_TYPE type);
void SetBlockClearEffectIndex(int index);
int BlockClearEffectIndex();

// What was asked for, oldest first ("popup POPUP_RESULT_CLEAR_STAGE", "sfx BLOCK_PUT_MAP", ...).
const std::vector<std::string>& History();
void ClearHistory();

}  // namespace play_bridge

namespace play_bridge {
// The yellow title sprite of a theme name; "" when there is none.
std::string ThemeTitleSprite(const std::string& theme);
}  // namespace play_bridge
