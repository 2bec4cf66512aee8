/*
 * Shows the selected daily mission's hint count as a digit sprite, then leads from the cleared
 * puzzle back to the mission list. The title's animator runs from the end of the opening until
 * Close(), and the popup's own animator is enabled the rest of the time. OK and the back key both
 * go through Close(), and the end of that animation starts a fade. The base's own completion is
 * held back until the fade's callback.
 */
#include "ui/PopupClearDaily.h"

#include "data/DailyData.h"
#include "data/DataManager.h"
#include "data/TranslateManager.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/GameManager.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

bool PopupClearDaily::Bind() {
  return engine::Binder(node(), "PopupClearDaily")
      .Field(m_anim_title, "m_anim_title", "Title")
      .Field(m_img_hint, "m_img_hint", "Reward/Number")
      .Field(m_text_explain, "m_text_explain", "Explain")
      .Field(m_btm_ok, "m_btm_ok", "Buttons/OK")
      .Ok();
}

void PopupClearDaily::Awake() {
  PopupBase::Awake();
  Bind();
}

void PopupClearDaily::OnEnable() {
  PopupBase::OnEnable();
  // Cleared for each show: left true from the last close, it would make OnCompleteCloseAnimation
  // return at once and the popup would never finish closing.
  m_fading = false;
  SetTitlePlaying(m_anim_title, false);
  m_language_link =
      DataManager::Instance().m_event_change_language.Connect(this, &PopupClearDaily::SetLanguage);
  SetLanguage();
  SetUI();
  SoundManager::Instance()->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::HINT_GET);
}

void PopupClearDaily::SetLanguage() {
  if (m_text_explain) m_text_explain->SetText(TranslateManager::Instance().GetLanguageText(kExplainKey));
}

void PopupClearDaily::SetUI() {
  const DailyMissionData* mission = DataManager::Instance().daily->m_select_daily_data;
  if (!mission || !m_img_hint) return;
  const int hints = mission->hint_count;
  if (hints < 0 || hints >= int(m_array_num.size())) {
    // The table allows no such reward; show nothing rather than a wrong digit.
    engine::Log::Errorf("PopupClearDaily: no digit for {} hints", hints);
    m_img_hint->node()->SetActive(false);
    return;
  }
  m_img_hint->node()->SetActive(true);
  m_img_hint->SetSprite(m_array_num[size_t(hints)]);
  m_img_hint->SetNativeSize();
}

void PopupClearDaily::OnCompleteOpenAnimation() {
  PopupBase::OnCompleteOpenAnimation();
  AddButtonEvent();
  SetTitlePlaying(m_anim_title, true);
}

void PopupClearDaily::Close() {
  PopupBase::Close();
  // Enables the popup's animator again, which was off while the title played. The "close" trigger
  // set by the base call can then run its clip, whose end event the rest of the close depends on.
  SetTitlePlaying(m_anim_title, false);
  RemoveButtonEvent();
  m_language_link.Reset();
}

void PopupClearDaily::AddButtonEvent() {
  RemoveButtonEvent();
  if (m_btm_ok) m_button_links.push_back(m_btm_ok->onClick.Connect(this, &PopupClearDaily::OnClickOK));
}

void PopupClearDaily::RemoveButtonEvent() {
  m_button_links.clear();
}

void PopupClearDaily::OnClickOK() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  Close();
}

void PopupClearDaily::AndroidBackKey() {
  if (m_popup_anim_state == POPUP_ANIMATION_STATE::OPEN_COMPLETE) Close();
}

// The state stays CLOSE_ANIMATION during the fade, because the base version that sets
// CLOSE_COMPLETE runs in the callback. A repeated end event would therefore pass the base's state
// check, and m_fading stops it from starting a second fade.
void PopupClearDaily::OnCompleteCloseAnimation() {
  // The popup stays on screen under the darkening fade; the list appears at black.
  if (m_fading) return;
  m_fading = true;
  UIManager::Instance()->ShowFadeInOut(
      0.5f,
      [this] {
        // The qualified call reaches the base directly; the override would return at the m_fading
        // check and leave the popup open.
        PopupBase::OnCompleteCloseAnimation();
        UIManager::Instance()->OpenScene(UIManager::SCENE_TYPE::DAILY_LIST);
        GameManager::Instance()->CloseGame();
      },
      nullptr);
}
