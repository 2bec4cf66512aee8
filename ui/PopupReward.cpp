/*
 * Presents a hint reward that has already been paid: the code here reads the amount to pick a
 * digit and adds nothing to the player's hints. OnEnable prepares the picture out of view, and
 * OnCompleteOpenAnimation connects the button and starts the slide. Close ends the language link
 * and the button links together.
 */
#include "ui/PopupReward.h"

#include "data/DataManager.h"
#include "data/StaticData.h"
#include "data/TranslateManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/HintPictureSlide.h"
#include "ui/ResultRules.h"
#include "ui/SoundManager.h"

bool PopupReward::Bind() {
  return engine::Binder(node(), "PopupReward")
      .Field(m_text_top, "m_text_top", "Top")
      .Field(m_text_bottom, "m_text_bottom", "Bottom")
      .Field(m_btn_ok, "m_btn_ok", "OK")
      .Field(m_obj_hint, "m_obj_hint", "Hint")
      .Field(m_trans_hint, "m_trans_hint", "Hint/Picture")
      .Field(m_img_light, "m_img_light", "Hint/Picture/Light")
      .Field(m_img_num, "m_img_num", "Hint/Picture/Number")
      .Ok();
}

void PopupReward::Awake() {
  PopupBase::Awake();
  Bind();
}

void PopupReward::OnEnable() {
  PopupBase::OnEnable();
  // The hint picture waits off to the right, unlit, until the popup is open.
  ResetHintPicture(m_trans_hint, m_img_light, kHintSlide);
  // The whole hint group stays hidden while the popup opens; OnCompleteOpenAnimation turns it on
  // again.
  if (m_obj_hint) m_obj_hint->SetActive(false);
  if (m_img_num) {
    // The reward is an index into the ten digit sprites, so it must lie between 0 and 9: a reward
    // of 3 shows digit_large_3. A reward of 10 or more would need more than this one image.
    m_img_num->SetSprite(m_sprite_num[size_t(StaticData::hint_reward_AD)]);
    m_img_num->SetNativeSize();
  }
  m_language_link = DataManager::Instance().m_event_change_language.Connect(this, &PopupReward::SetLanguage);
  SetLanguage();
  SoundManager::Instance()->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::HINT_GET);
}

void PopupReward::SetLanguage() {
  const TranslateManager& tr = TranslateManager::Instance();
  if (m_text_top) m_text_top->SetText(tr.GetLanguageText(kTopKey));
  // The roles are turned round here: the fixed colour wrapper is the format and the translated
  // line is the argument, so the translations need no colour markup.
  if (m_text_bottom)
    m_text_bottom->SetText(
        result_rules::FormatOne("<color=#f4fc1f>{0}</color>", tr.GetLanguageText(kBottomKey)));
}

void PopupReward::OnCompleteOpenAnimation() {
  PopupBase::OnCompleteOpenAnimation();
  AddButtonEvent();
  // The group is made active before the sequence starts, so the picture is visible as it slides
  // in.
  if (m_obj_hint) m_obj_hint->SetActive(true);
  m_bring_in = engine::StartSequence(this, BringInHintPicture(m_trans_hint, m_img_light, kHintSlide));
}

void PopupReward::Close() {
  PopupBase::Close();
  m_language_link.Reset();
  RemoveButtonEvent();
}

void PopupReward::AndroidBackKey() {
  // Same rule as for the button, which is connected when opening completes: no closing before
  // that.
  if (m_popup_anim_state == POPUP_ANIMATION_STATE::OPEN_COMPLETE) Close();
}

void PopupReward::AddButtonEvent() {
  RemoveButtonEvent();  // never twice
  if (m_btn_ok) m_button_links.push_back(m_btn_ok->onClick.Connect(this, &PopupReward::OnClickOK));
}

void PopupReward::RemoveButtonEvent() {
  m_button_links.clear();
}

void PopupReward::OnClickOK() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  Close();
}
