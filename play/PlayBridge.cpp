/*
 * Passes the play code's requests for popups, scenes, fades and sounds to the PlayScreens
 * registered with SetScreens, and copes when there is none. These requests are first recorded as
 * short strings that History returns. Without screens, popups and scenes are only logged, a fade
 * becomes a timer so that its callback still runs, and the block-clear index is kept here. The
 * history, the fade flag and the screen pointer are shared by all callers.
 */
#include "play/PlayBridge.h"

#include "engine/base/Log.h"
#include "engine/seq/Sequence.h"
#include "kit/TextImageManager.h"

namespace play_bridge {
namespace {

std::vector<std::string>& Calls() {
  // A function-local static is built on first use, so recording works even during another unit's
  // static initialisation.
  static std::vector<std::string> calls;
  return calls;
}

void Record(const char* what, const char* name) {
  auto& calls = Calls();
  // The trim comes before the push, so the list peaks at 513 entries; the next call drops the
  // oldest 256 and leaves 257 + 1 = 258.
  if (calls.size() > 512) calls.erase(calls.begin(), calls.begin() + 256);
  calls.push_back(std::string(what) + " " + name);
}

PlayScreens* g_screens = nullptr;
bool g_fading = false;
// The block-clear row's place while no screen side plays the sounds.
int g_block_clear_effect_index = 0;

}  // namespace

void SetScreens(PlayScreens* screens) {
  // Only the pointer is kept and it is not deleted here, so the screens must stay alive while
  // registered. Passing null brings the fallbacks back.
  g_screens = screens;
}
PlayScreens* Screens() {
  return g_screens;
}

const char* PopupName(POPUP_TYPE type) {
  switch (type) {
    case POPUP_TYPE::NONE:
      return "NONE";
    case POPUP_TYPE::POPUP_REWARD:
      return "POPUP_REWARD";
    case POPUP_TYPE::POPUP_PAUSE:
      return "POPUP_PAUSE";
    case POPUP_TYPE::POPUP_OPTION:
      return "POPUP_OPTION";
    case POPUP_TYPE::POPUP_HINT_VIDEO:
      return "POPUP_HINT_VIDEO";
    case POPUP_TYPE::POPUP_RESULT_CLEAR_STAGE:
      return "POPUP_RESULT_CLEAR_STAGE";
    case POPUP_TYPE::POPUP_RESULT_CLEAR_HINT_STAGE:
      return "POPUP_RESULT_CLEAR_HINT_STAGE";
    case POPUP_TYPE::POPUP_DAILY_CLEAR:
      return "POPUP_DAILY_CLEAR";
    default:
      break;  // stage play opens no other popup
  }
  return "?";
}

const char* SceneName(SCENE_TYPE type) {
  switch (type) {
    case SCENE_TYPE::NONE:
      return "NONE";
    case SCENE_TYPE::TITLE:
      return "TITLE";
    case SCENE_TYPE::STAGE_LIST:
      return "STAGE_LIST";
    case SCENE_TYPE::DAILY_LIST:
      return "DAILY_LIST";
    case SCENE_TYPE::QUEST_LIST:
      return "QUEST_LIST";
    case SCENE_TYPE::INGAME:
      return "INGAME";
    default:
      break;
  }
  return "?";
}

const char* EffectName(SOUND_EFFECT_TYPE type) {
  static const char* names[] = {"BLOCK_SELECT",       "BLOCK_PUT_FAIL", "BLOCK_PUT_MAP", "BLOCK_RESET",
                                "BLOCK_CLEAR_EFFECT", "CLEAR_POPUP",    "HINT_USE",      "HINT_GET",
                                "OPEN_MODE_THEME",    "CAST_DICE",      "THEME_CLEAR"};
  // The enum value is the index, so the names must stay in the order of SOUND_EFFECT_TYPE. A new
  // sound needs a name and a higher bound below, or it is recorded as a question mark.
  const int i = static_cast<int>(type);
  return i >= 0 && i < 11 ? names[i] : "?";
}

// Without a screen side nothing opens: the wish is logged like a missing template.
void OpenPopup(POPUP_TYPE type) {
  Record("popup", PopupName(type));
  if (g_screens) {
    g_screens->OpenPopup(type);
    return;
  }
  engine::Log::Infof("No Resources = Popup/{} (no screen manager)", PopupName(type));
}

void ClosePopup(POPUP_TYPE type) {
  Record("close", PopupName(type));
  if (g_screens) g_screens->ClosePopup(type);
}

void OpenScene(SCENE_TYPE type) {
  Record("scene", SceneName(type));
  if (g_screens) {
    g_screens->OpenScene(type);
    return;
  }
  engine::Log::Infof("Open scene {} (no screen manager)", SceneName(type));
}

void SetModeBackground() {
  Record("background", "MODE");
  if (g_screens) g_screens->SetModeBackground();
}

void ShowFadeInOut(float seconds, std::function<void()> on_dark) {
  Record("fade", "");
  if (g_screens) {
    g_screens->ShowFadeInOut(seconds, std::move(on_dark));
    return;
  }
  g_fading = true;
  engine::CallLater(
      nullptr,
      [on_dark = std::move(on_dark)] {
        // Cleared before the callback, so code in on_dark that asks IsFadeRunning gets false and a
        // new fade started there keeps its own flag.
        g_fading = false;
        if (on_dark) on_dark();
      },
      seconds);
}

bool IsFadeRunning() {
  if (g_screens) return g_screens->IsFadeRunning();
  return g_fading;
}

void PlayEffectSound(SOUND_EFFECT_TYPE type) {
  Record("sfx", EffectName(type));
  if (g_screens) g_screens->PlayEffectSound(type);
}

void PlayUISound(SOUND_UI_TYPE type) {
  // The history knows two names, so a type other than CANCEL is recorded as OK; the screens still
  // receive the real type.
  Record("ui", type == SOUND_UI_TYPE::CANCEL ? "CANCEL" : "OK");
  if (g_screens) g_screens->PlayUISound(type);
}

void SetBlockClearEffectIndex(int index) {
  // The index has one home at a time. While screens are registered the local copy is neither
  // written nor read, so registering or removing them does not carry the value across.
  if (g_screens) {
    g_screens->SetBlockClearEffectIndex(index);
    return;
  }
  g_block_clear_effect_index = index;
}
int BlockClearEffectIndex() {
  return g_screens ? g_screens->BlockClearEffectIndex() : g_block_clear_effect_index;
}

SceneInGame* InGameScreen() {
  return g_screens ? g_screens->InGameScreen() : nullptr;
}

const std::vector<std::string>& History() {
  return Calls();
}
void ClearHistory() {
  Calls().clear();
  // A fallback timer already started is not cancelled by this; it still fires and runs its
  // callback.
  g_fading = false;
}

std::string ThemeTitleSprite(const std::string& theme) {
  // Without a TextImageManager the result is empty, and InGameUI then writes the theme's name as
  // text.
  if (!TextImageManager::HasInstance()) return {};
  return std::string(TextImageManager::Existing()->GetThemeText_Yellow(theme));
}

}  // namespace play_bridge
