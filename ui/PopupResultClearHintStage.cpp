/*
 * Shows the hint-stage result and then hands over to the next result popup. Leaving takes two
 * steps: Close starts the closing animation, and its end starts a fade whose callback finishes
 * this popup and opens the next. Two flags in uidata steer the chain: this popup clears its own
 * when shown and reads the theme one at the handover.
 */
#include "ui/PopupResultClearHintStage.h"

#include <fmt/format.h>

#include "data/DataManager.h"
#include "data/TranslateManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

bool PopupResultClearHintStage::Bind() {
  return engine::Binder(node(), "PopupResultClearHintStage")
      .Field(m_anim_title, "m_anim_title", "Title")
      .Field(m_text_complete, "m_text_complete", "Title/Complete")
      .Field(m_text_level, "m_text_level", "Level")
      .Field(m_text_stage, "m_text_stage", "Level/Stage")
      .Field(m_btm_ok, "m_btm_ok", "Buttons/OK")
      .Ok();
}

void PopupResultClearHintStage::Awake() {
  PopupBase::Awake();
  Bind();
}

void PopupResultClearHintStage::OnEnable() {
  PopupBase::OnEnable();
  // Reset for each showing. If it stayed true from an earlier one, OnCompleteCloseAnimation would
  // return at once and no next popup would open.
  m_fading = false;
  SetTitlePlaying(m_anim_title, false);
  m_data_links.clear();  // never twice
  m_data_links.push_back(
      DataManager::Instance().m_event_change_language.Connect(this, &PopupResultClearHintStage::SetLanguage));
  // The request is used up as soon as the popup shows. The theme flag is left alone here because
  // the fade callback still needs it.
  DataManager::Instance().uidata->m_is_show_bonus_stage_popup = false;
  SetLanguage();
  SoundManager::Instance()->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::HINT_GET);
}

void PopupResultClearHintStage::SetLanguage() {
  const TranslateManager& tr = TranslateManager::Instance();
  if (m_text_complete) m_text_complete->SetText(tr.GetLanguageText("In_Game_Result_2nd_2"));
  if (m_text_level) m_text_level->SetText(tr.GetLanguageText("In_Game_Result_2nd"));
  // The index is printed as it stands, with no offset: index 7 reads "7".
  if (m_text_stage)
    m_text_stage->SetText(fmt::format("{}", DataManager::Instance().stage->m_select_stage_index));
}

void PopupResultClearHintStage::OnCompleteOpenAnimation() {
  PopupBase::OnCompleteOpenAnimation();
  AddButtonEvent();
  // The title animation is held still by OnEnable and starts here, when the popup is fully open.
  SetTitlePlaying(m_anim_title, true);
}

void PopupResultClearHintStage::Close() {
  PopupBase::Close();
  SetTitlePlaying(m_anim_title, false);
  RemoveButtonEvent();
  m_data_links.clear();
}

void PopupResultClearHintStage::AddButtonEvent() {
  RemoveButtonEvent();
  if (m_btm_ok)
    m_button_links.push_back(m_btm_ok->onClick.Connect(this, &PopupResultClearHintStage::OnClickOK));
}

void PopupResultClearHintStage::RemoveButtonEvent() {
  m_button_links.clear();
}

void PopupResultClearHintStage::OnClickOK() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  Close();
}

void PopupResultClearHintStage::AndroidBackKey() {
  if (m_popup_anim_state != POPUP_ANIMATION_STATE::OPEN_COMPLETE) return;
  Close();
}

void PopupResultClearHintStage::OnCompleteCloseAnimation() {
  // The popup stays on screen under the darkening fade; the next popup appears at black.
  if (m_fading) return;
  // Set before the fade is requested, so a repeated call finds it true and cannot queue a second
  // handover.
  m_fading = true;
  UIManager::Instance()->ShowFadeInOut(
      0.5f,
      [this] {
        // The base class's completion step is put off until this point and runs before the next
        // popup opens, so this one is finished first. The callback captures this, so the popup
        // object must live until the fade reaches black.
        PopupBase::OnCompleteCloseAnimation();
        UIManager* ui = UIManager::Instance();
        // Still readable here because PopupResultClearTheme clears the flag in its own OnEnable,
        // which comes after this choice.
        if (DataManager::Instance().uidata->m_is_show_bonus_theme_popup)
          ui->OpenPopup(UIManager::POPUP_TYPE::POPUP_RESULT_CLEAR_THEME);
        else
          ui->OpenPopup(UIManager::POPUP_TYPE::POPUP_RESULT_CLEAR_STAGE);
      },
      nullptr);
}
