#pragma once
// The few calls stage play makes into the screen manager, the sound manager and the sprite texts, in one
// place. Each call is also kept in a short history that tests and scripted runs read. Without a screen
// manager in the scene (tests, the stage runner) popups and screens are only logged.
#include <functional>
#include <string>
#include <vector>

namespace play_bridge {

// The values of UIManager::POPUP_TYPE and UIManager::SCENE_TYPE that stage play opens.
enum class POPUP_TYPE : int {
  NONE = 0,
  POPUP_REWARD = 4,
  POPUP_PAUSE = 5,
  POPUP_OPTION = 6,
  POPUP_HINT_VIDEO = 7,
  POPUP_RESULT_CLEAR_STAGE = 9,
  POPUP_RESULT_CLEAR_HINT_STAGE = 10,
  POPUP_DAILY_CLEAR = 12,
};
enum class SCENE_TYPE : int {
  NONE = 0,
  TITLE = 1,
  STAGE_LIST = 3,
  DAILY_LIST = 4,
  QUEST_LIST = 5,
  INGAME = 6
};

// The values of SoundManager::SOUND_EFFECT_TYPE and SOUND_UI_TYPE.
enum class SOUND_EFFECT_TYPE : int {
  BLOCK_SELECT = 0,
  BLOCK_PUT_FAIL = 1,
  BLOCK_PUT_MAP = 2,
  BLOCK_RESET = 3,
  BLOCK_CLEAR_EFFECT = 4,
  CLEAR_POPUP = 5,
  HINT_USE = 6,
  HINT_GET = 7,
  OPEN_MODE_THEME = 8,
  CAST_DICE = 9,
  THEME_CLEAR = 10,
};
enum class SOUND_UI_TYPE : int { NONE = 0, OK = 1, CANCEL = 2 };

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
