/*
 * Forwards the requests of stage play to the UI manager and the sound manager. It keeps no state
 * of its own: answers are read from the two managers at the time of the call.
 */
#include "ui/UIPlayScreens.h"

#include <utility>

#include "ui/SoundManager.h"
#include "ui/UIManager.h"

void UIPlayScreens::OpenPopup(POPUP_TYPE type) {
  m_ui.OpenPopup(type);
}

void UIPlayScreens::ClosePopup(POPUP_TYPE type) {
  m_ui.ClosePopup(type);
}

void UIPlayScreens::OpenScene(SCENE_TYPE type) {
  m_ui.OpenScene(type);
}

void UIPlayScreens::SetModeBackground() {
  m_ui.ChangeBackground(UIManager::BACKGROUND_TYPE::MODE);
}

void UIPlayScreens::ShowFadeInOut(float seconds, std::function<void()> on_dark) {
  m_ui.ShowFadeInOut(seconds, std::move(on_dark), nullptr);
}

// Reads the state last stored through UIManager::SetFadeType; any value other than NONE counts as
// running.
bool UIPlayScreens::IsFadeRunning() const {
  return m_ui.m_fade_type != FADE_TYPE::NONE;
}

void UIPlayScreens::PlayEffectSound(SOUND_EFFECT_TYPE type) {
  SoundManager::Instance()->PlayEffectSound(type);
}

void UIPlayScreens::PlayUISound(SOUND_UI_TYPE type) {
  SoundManager::Instance()->PlayUISound(type);
}

void UIPlayScreens::SetBlockClearEffectIndex(int index) {
  // Stored unchecked, because the range is tested at the next play: with 5 sources, 7 plays entry
  // 0.
  SoundManager::Instance()->m_block_clear_effect_index = index;
}

int UIPlayScreens::BlockClearEffectIndex() const {
  return SoundManager::Instance()->m_block_clear_effect_index;
}

SceneInGame* UIPlayScreens::InGameScreen() const {
  return m_ui.scene_in_game;
}
