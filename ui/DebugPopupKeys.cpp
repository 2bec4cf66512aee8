/*
 * Each update walks a small key table and opens the popup paired with every key pressed in that
 * frame. Update does not consult Enabled(), so that check belongs to whoever attaches the
 * component.
 */
#include "ui/DebugPopupKeys.h"

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "ui/UIManager.h"

bool DebugPopupKeys::Enabled() {
  return engine::App::DeveloperEntries();
}

void DebugPopupKeys::Update(float /*dt*/) {
  struct Key {
    const char* name;
    UIManager::POPUP_TYPE popup;
  };
  static constexpr Key kKeys[] = {{"F6", UIManager::POPUP_TYPE::POPUP_RESULT_CLEAR_STAGE},
                                  {"F7", UIManager::POPUP_TYPE::POPUP_RESULT_CLEAR_HINT_STAGE},
                                  {"F8", UIManager::POPUP_TYPE::POPUP_RESULT_CLEAR_THEME}};
  for (const Key& k : kKeys) {
    // Keys are tested independently, so two pressed in one frame open both popups, in table order.
    if (!engine::Input::KeyPressedThisFrame(k.name)) continue;
    engine::Log::Infof("Debug: {} opens {}", k.name, UIManager::PopupClassName(k.popup));
    UIManager::Instance()->OpenPopup(k.popup);
  }
}
