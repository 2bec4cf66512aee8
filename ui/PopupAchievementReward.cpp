/*
 * Turns the selected achievement's reward into one digit sprite and runs the popup's text, sound
 * and single button. Each activation starts the base's opening, subscribes to language changes and
 * fills the view from the data hub. The button is connected when the opening completes and
 * disconnected in Close(). The reward is read during activation, so the achievement has to be
 * selected before the popup is shown.
 */
#include "ui/PopupAchievementReward.h"

#include "data/AchievementNode.h"
#include "data/DataManager.h"
#include "data/TranslateManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/SoundManager.h"

bool PopupAchievementReward::Bind() {
  return engine::Binder(node(), "PopupAchievementReward")
      .Field(m_text_explain, "m_text_explain", "Explain")
      .Field(m_img_num, "m_img_num", "Reward/Number")
      .Field(m_btn_ok, "m_btn_ok", "OK")
      .Ok();
}

void PopupAchievementReward::Awake() {
  PopupBase::Awake();
  Bind();
}

void PopupAchievementReward::OnEnable() {
  PopupBase::OnEnable();
  SoundManager::Instance()->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::HINT_GET);
  m_language_link =
      DataManager::Instance().m_event_change_language.Connect(this, &PopupAchievementReward::SetLanguage);
  SetLanguage();
  SetUI();
}

void PopupAchievementReward::SetLanguage() {
  if (m_text_explain) m_text_explain->SetText(TranslateManager::Instance().GetLanguageText(kExplainKey));
}

void PopupAchievementReward::SetUI() {
  const AchievementData* selected = DataManager::Instance().achievement->m_select_achievement_data;
  // Without a selection the picture keeps the sprite and active state it already had.
  if (!selected || !m_img_num) return;
  // The reward is used directly as an index into ten sprites: 7 picks "digit_large_7", while 10 is
  // past the end.
  if (selected->reward < 0 || selected->reward >= int(m_array_sprite_number.size())) {
    // The tables allow no such reward; show nothing rather than a wrong digit.
    engine::Log::Errorf("PopupAchievementReward: no digit for {} hints", selected->reward);
    m_img_num->node()->SetActive(false);
    return;
  }
  // Brings the picture back if an earlier show hid it for an out-of-range reward.
  m_img_num->node()->SetActive(true);
  m_img_num->SetSprite(m_array_sprite_number[size_t(selected->reward)]);
  m_img_num->SetNativeSize();
}

void PopupAchievementReward::OnCompleteOpenAnimation() {
  PopupBase::OnCompleteOpenAnimation();
  AddButtonEvent();
}

void PopupAchievementReward::Close() {
  PopupBase::Close();
  // The popup is still visible during its close clip, but a language change no longer reaches its
  // text.
  m_language_link.Reset();
  RemoveButtonEvent();
}

void PopupAchievementReward::AndroidBackKey() {
  if (m_popup_anim_state == POPUP_ANIMATION_STATE::OPEN_COMPLETE) Close();
}

void PopupAchievementReward::AddButtonEvent() {
  RemoveButtonEvent();  // never twice
  if (m_btn_ok) m_button_links.push_back(m_btn_ok->onClick.Connect(this, &PopupAchievementReward::OnClickOK));
}

void PopupAchievementReward::RemoveButtonEvent() {
  m_button_links.clear();
}

void PopupAchievementReward::OnClickOK() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  Close();
}
