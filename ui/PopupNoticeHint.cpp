/*
 * Shows the reward amount as digit images and the hint total as a number. OnEnable hides the
 * picture and draws the reward from m_reward_hint_count; the end of the opening animation reveals
 * the picture, starts its slide and connects OK. The total is not drawn on opening: it comes
 * through the hint event, so the caller must store the reward, open this popup and then add the
 * hints.
 */
#include "ui/PopupNoticeHint.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/TranslateManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/ImageNumber.h"
#include "ui/HintPictureSlide.h"
#include "ui/ResultRules.h"
#include "ui/SoundManager.h"

namespace {
constexpr HintPictureSlide kHintSlide{700, 0.35f, 0.3f};
constexpr float kDigitStep = 56;
}  // namespace

// Splits a reward into digits, with the first shown digit in element 0. A reward of 5 gives 5 with
// one image shown, 42 gives 4 and 2, and 142 gives 1, 4 and 2.
PopupNoticeHint::RewardDigits PopupNoticeHint::DigitsOf(int c) {
  RewardDigits r;
  // Takes the hundreds back out of c / 10: for 142 that is 14 - 10 = 4.
  const int tens = c / 10 - (c / 100) * 10;
  const int ones = c % 10;
  if (c >= -99 && c <= 99) {
    r.digit[0] = tens != 0 ? tens : ones;
    r.digit[1] = ones;
    r.shown = {true, tens != 0, false};
  } else {
    r.digit = {c / 100, tens, ones};
    r.shown = {true, true, true};
  }
  return r;
}

bool PopupNoticeHint::Bind() {
  return engine::Binder(node(), "PopupNoticeHint")
      .Field(m_btn_ok, "m_btn_ok", "OK")
      .Field(m_text_contents_top, "m_text_contents_top", "Top")
      .Field(m_text_contents_bottom, "m_text_contents_bottom", "Bottom")
      .Field(m_num_current_hint, "m_num_current_hint", "Hints/Count")
      .Field(m_obj_hint, "m_obj_hint", "Hint")
      .Field(m_trans_hint, "m_trans_hint", "Hint/Picture")
      .Field(m_img_light, "m_img_light", "Hint/Picture/Light")
      .Field(m_array_img_hint_count[0], "m_array_img_hint_count[0]", "Hint/Picture/Reward/Digit0")
      .Field(m_array_img_hint_count[1], "m_array_img_hint_count[1]", "Hint/Picture/Reward/Digit1")
      .Field(m_array_img_hint_count[2], "m_array_img_hint_count[2]", "Hint/Picture/Reward/Digit2")
      .Ok();
}

void PopupNoticeHint::Awake() {
  PopupBase::Awake();
  Bind();
  // SetUI indexes these names by digit value, so element i must name the picture of digit i.
  for (int i = 0; i < 10; ++i) m_array_sprite_num[size_t(i)] = "digit_large_" + std::to_string(i);
  if (m_num_current_hint) m_num_current_hint->Init();
}

void PopupNoticeHint::OnEnable() {
  PopupBase::OnEnable();
  DataManager& hub = DataManager::Instance();
  m_data_links.clear();  // never twice
  m_data_links.push_back(hub.m_event_hint_count.Connect(this, &PopupNoticeHint::SetUIHint));
  m_data_links.push_back(hub.m_event_change_language.Connect(this, &PopupNoticeHint::SetLanguage));
  ResetHintPicture(m_trans_hint, m_img_light, kHintSlide);
  // The picture, its light and the digits lie under this node, so hiding it keeps them out of
  // sight until the opening is complete.
  if (m_obj_hint) m_obj_hint->SetActive(false);
  SetUI();
  SetLanguage();
}

void PopupNoticeHint::SetUI() {
  const RewardDigits r = DigitsOf(DataManager::Instance().uidata->m_reward_hint_count);
  // The count sets the centring below: one digit stands at 0, two at -28 and 28, three at -56, 0
  // and 56.
  const int shown = int(r.shown[0]) + int(r.shown[1]) + int(r.shown[2]);
  for (size_t i = 0; i < 3; ++i) {
    engine::Image* img = m_array_img_hint_count[i];
    if (!img) continue;
    img->node()->SetActive(r.shown[i]);
    // The shown digits stand centred under the hint picture.
    img->node()->SetLocalPosition({(float(i) - float(shown - 1) * 0.5f) * kDigitStep, 0});
    // Drops the sign and keeps the index within the ten names; a first element of 12, from a
    // reward of 1200, becomes 9.
    const int d = std::clamp(r.digit[i] < 0 ? -r.digit[i] : r.digit[i], 0, 9);
    if (r.shown[i]) img->SetSprite(m_array_sprite_num[size_t(d)]);
  }
}

void PopupNoticeHint::SetLanguage() {
  const TranslateManager& tr = TranslateManager::Instance();
  const int c = DataManager::Instance().uidata->m_reward_hint_count;
  if (m_text_contents_top) m_text_contents_top->SetText(tr.GetLanguageText(kHeadingKey));
  // A reward of 2 has its own line; other amounts use kHintLineKey.
  const std::string line = tr.GetLanguageText(c == 2 ? "In Game_Reward_Sample_2" : kHintLineKey);
  if (m_text_contents_bottom)
    m_text_contents_bottom->SetText(result_rules::FormatOne("<color=#f4fc1f>{0}</color>", line));
}

void PopupNoticeHint::SetUIHint(int hint_count) {
  if (m_num_current_hint) m_num_current_hint->SetNumber(hint_count);
  // OnEnable does not call this method, so the sound goes with a hint event and not with the
  // opening itself.
  SoundManager::Instance()->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::HINT_GET);
}

void PopupNoticeHint::OnCompleteOpenAnimation() {
  PopupBase::OnCompleteOpenAnimation();
  if (m_obj_hint) m_obj_hint->SetActive(true);
  m_bring_in = engine::StartSequence(this, BringInHintPicture(m_trans_hint, m_img_light, kHintSlide));
  AddButtonEvent();
}

void PopupNoticeHint::Close() {
  PopupBase::Close();
  RemoveButtonEvent();
  m_data_links.clear();
}

void PopupNoticeHint::AndroidBackKey() {
  if (m_popup_anim_state == POPUP_ANIMATION_STATE::OPEN_COMPLETE) Close();
}

void PopupNoticeHint::AddButtonEvent() {
  RemoveButtonEvent();  // never twice
  if (m_btn_ok) m_button_links.push_back(m_btn_ok->onClick.Connect(this, &PopupNoticeHint::OnClickOK));
}

void PopupNoticeHint::RemoveButtonEvent() {
  m_button_links.clear();
}

void PopupNoticeHint::OnClickOK() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  Close();
}
