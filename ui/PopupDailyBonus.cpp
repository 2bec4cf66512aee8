/*
 * Runs the bonus as a small state machine from OPEN through PLAY_DICE and END_DICE to RESULT.
 * ChangeState shows and hides the parts for each state; the OK button, the roll's completion
 * callback and a short timed sequence move it on. The hint count is fixed in m_get_hint_count when
 * the opening completes, so the roll merely reveals it. The same OK button casts the die in OPEN
 * and closes the popup in RESULT.
 */
#include "ui/PopupDailyBonus.h"

#include "data/DataManager.h"
#include "data/TranslateManager.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/DiceAnimation.h"
#include "ui/ResultRules.h"
#include "ui/SoundManager.h"

namespace {
// Both overloads accept null, so a part that was not bound is skipped.
void Show(engine::Node* n, bool on) {
  if (n) n->SetActive(on);
}
// Switches the component's whole node, not just the component; a plain engine::Node* goes to the
// overload above.
template <class C>
void Show(C* c, bool on) {
  if (c) c->node()->SetActive(on);
}
}  // namespace

// The limits are cumulative, so each share is the gap to the limit before: draws 80 to 89 give 3,
// ten chances in a hundred. A draw of 50 already gives 2, and 98 or 99 gives 6.
int PopupDailyBonus::HintCountOfDraw(int r) {
  if (r < 50) return 1;
  if (r < 80) return 2;
  if (r < 90) return 3;
  if (r < 95) return 4;
  if (r < 98) return 5;
  return 6;
}

bool PopupDailyBonus::Bind() {
  // "Die/Default" is bound twice, once as the node to show or hide and once as the animator on it.
  return engine::Binder(node(), "PopupDailyBonus")
      .Field(m_text_top, "m_text_top", "Top")
      .Field(m_obj_reward_back_effect, "m_obj_reward_back_effect", "Glow")
      .Field(m_img_num, "m_img_num", "Glow/Number")
      .Field(m_anim_hide_dice, "m_anim_hide_dice", "Die")
      .Field(m_img_dice_shadow, "m_img_dice_shadow", "Die/Shadow")
      .Field(m_img_dice, "m_img_dice", "Die/Face")
      .Field(m_obj_dice_default, "m_obj_dice_default", "Die/Default")
      .Field(m_anim_updown_dice, "m_anim_updown_dice", "Die/Default")
      .Field(m_dice_anim, "m_dice_anim", "Die/Roll")
      .Field(m_btn_ok, "m_btn_ok", "OK")
      .Ok();
}

void PopupDailyBonus::Awake() {
  PopupBase::Awake();
  Bind();
  for (int i = 0; i < 10; ++i) m_array_sprite_num[size_t(i)] = "digit_large_" + std::to_string(i);
  // Face 0 is the sprite set in OPEN; faces 1 to 6 match the hint counts, so a count indexes the
  // array without an offset.
  for (int i = 0; i < 7; ++i) m_array_sprite_dice[size_t(i)] = "dice_face_" + std::to_string(i);
}

void PopupDailyBonus::OnEnable() {
  PopupBase::OnEnable();
  // Scale is reset here and colour in the OPEN state, so a repeated show starts with the same look
  // whatever the last one left.
  if (m_img_dice) m_img_dice->node()->SetLocalScale({1, 1});
  if (m_img_dice_shadow) m_img_dice_shadow->node()->SetLocalScale({1, 1});
  // This callback moves PLAY_DICE on to END_DICE.
  if (m_dice_anim) m_dice_anim->SetCompleteAction([this] { OnCompleteDiceAniamtion(); });
  ChangeState(DAILY_BONUS_STATE::OPEN);
}

void PopupDailyBonus::OnCompleteOpenAnimation() {
  PopupBase::OnCompleteOpenAnimation();
  // The button is connected and the hints are drawn within the same call, so a tap on OK finds the
  // count already set.
  AddButtonEvent();
  SetGetHintResult();
}

void PopupDailyBonus::SetGetHintResult() {
  // The count is kept for the later states: it picks the die's face in END_DICE and the text and
  // digit in RESULT.
  m_get_hint_count = getHintCount();
  DataManager& hub = DataManager::Instance();
  if (hub.daily) hub.daily->GetDailyBonus(m_get_hint_count);
  engine::Log::Infof("PopupDailyBonus: {} hints paid", m_get_hint_count);
}

int PopupDailyBonus::getHintCount() {
  return HintCountOfDraw(engine::Random::Range(0, 100));
}

void PopupDailyBonus::ChangeState(DAILY_BONUS_STATE state) {
  daily_state = state;
  const TranslateManager& tr = TranslateManager::Instance();
  switch (state) {
    case DAILY_BONUS_STATE::OPEN:
      if (m_anim_updown_dice) m_anim_updown_dice->SetEnabled(true);
      Show(m_btn_ok, true);
      // The animator on "Die" stays off through the cast and the landing, until RESULT enables it.
      if (m_anim_hide_dice) m_anim_hide_dice->SetEnabled(false);
      Show(m_obj_reward_back_effect, false);
      Show(m_obj_dice_default, true);
      Show(m_img_dice, false);
      Show(m_img_dice_shadow, true);
      if (m_text_top) m_text_top->SetText(tr.GetLanguageText(kCastKey));
      if (m_img_dice) {
        m_img_dice->SetSprite(m_array_sprite_dice[0]);
        m_img_dice->color = engine::Color::White();
      }
      if (m_img_dice_shadow) m_img_dice_shadow->color = engine::Color::White();
      if (m_dice_anim) m_dice_anim->node()->SetActive(false);
      break;
    case DAILY_BONUS_STATE::PLAY_DICE:
      Show(m_btn_ok, false);
      SoundManager::Instance()->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::CAST_DICE);
      Show(m_obj_reward_back_effect, false);
      Show(m_img_dice_shadow, false);
      Show(m_obj_dice_default, false);
      Show(m_img_dice, false);
      if (m_text_top) m_text_top->SetText("");
      // Going live again restarts the rolling clip from its first frame.
      if (m_dice_anim) {
        m_dice_anim->node()->SetActive(false);
        m_dice_anim->node()->SetActive(true);
      }
      break;
    case DAILY_BONUS_STATE::END_DICE:
      if (m_anim_updown_dice) m_anim_updown_dice->SetEnabled(false);
      Show(m_btn_ok, false);
      Show(m_obj_reward_back_effect, false);
      Show(m_obj_dice_default, false);
      Show(m_img_dice_shadow, true);
      Show(m_img_dice, true);
      // The drawn count is 1 to 6, within the seven faces: a draw of 85 gives 3 and lands on
      // "dice_face_3".
      if (m_img_dice) m_img_dice->SetSprite(m_array_sprite_dice[size_t(m_get_hint_count)]);
      if (m_dice_anim) m_dice_anim->node()->SetActive(false);
      // The landed die is held for kEndDiceSeconds before RESULT. Meanwhile OK is hidden and the
      // back key does nothing, so the player cannot skip the pause.
      m_delay_end = engine::StartSequence(this, DelayEndDice());
      break;
    case DAILY_BONUS_STATE::RESULT:
      Show(m_obj_dice_default, false);
      Show(m_btn_ok, true);
      SoundManager::Instance()->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::HINT_GET);
      if (m_anim_hide_dice) m_anim_hide_dice->SetEnabled(true);
      Show(m_obj_reward_back_effect, true);
      if (m_text_top)
        m_text_top->SetText(
            result_rules::FormatOne(tr.GetLanguageText(kResultKey), std::to_string(m_get_hint_count)));
      if (m_img_num) m_img_num->SetSprite(m_array_sprite_num[size_t(m_get_hint_count)]);
      break;
  }
}

void PopupDailyBonus::OnCompleteDiceAniamtion() {
  ChangeState(DAILY_BONUS_STATE::END_DICE);
}

engine::Sequence PopupDailyBonus::DelayEndDice() {
  co_await engine::WaitSeconds(kEndDiceSeconds);
  ChangeState(DAILY_BONUS_STATE::RESULT);
}

// In PLAY_DICE and END_DICE neither branch applies, so a call then would play the sound and change
// nothing else.
void PopupDailyBonus::OnClickOK() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  if (daily_state == DAILY_BONUS_STATE::RESULT)
    Close();
  else if (daily_state == DAILY_BONUS_STATE::OPEN)
    ChangeState(DAILY_BONUS_STATE::PLAY_DICE);
}

void PopupDailyBonus::AndroidBackKey() {
  // daily_state remains RESULT while the popup closes, so the animation state is checked too;
  // otherwise a second back press would start the close again.
  if (daily_state == DAILY_BONUS_STATE::RESULT && m_popup_anim_state == POPUP_ANIMATION_STATE::OPEN_COMPLETE)
    Close();
}

void PopupDailyBonus::Close() {
  PopupBase::Close();
  RemoveButtonEvent();
}

void PopupDailyBonus::AddButtonEvent() {
  RemoveButtonEvent();  // never twice
  if (m_btn_ok) m_button_links.push_back(m_btn_ok->onClick.Connect(this, &PopupDailyBonus::OnClickOK));
}

void PopupDailyBonus::RemoveButtonEvent() {
  m_button_links.clear();
}
