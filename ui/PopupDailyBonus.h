#pragma once
// The daily bonus: a die waits and bobs, OK casts it, it rolls and lands on the hints won, then the number
// shows on a glow and OK closes. The reward is drawn and paid when the open clip ends, before the cast, so
// leaving the game mid-roll loses nothing; nothing but the result lets the player leave.
#include <array>
#include <string>
#include <vector>

#include "engine/base/Connection.h"
#include "engine/seq/Sequence.h"
#include "engine/templates/Binder.h"
#include "ui/PopupBase.h"

namespace engine {
class Animator;
class Button;
class Image;
class Node;
class Text;
}  // namespace engine
class DiceAnimation;

class PopupDailyBonus : public PopupBase, public engine::Bindable {
 public:
  enum class DAILY_BONUS_STATE { OPEN = 0, PLAY_DICE = 1, END_DICE = 2, RESULT = 3 };

  static constexpr const char* kCastKey = "Daily_Gift_Sample_3";
  static constexpr const char* kResultKey = "Daily_Gift_Sample_2";
  // How long the landed die stays before the result shows.
  static constexpr float kEndDiceSeconds = 0.5f;

  std::array<std::string, 10> m_array_sprite_num;
  std::array<std::string, 7> m_array_sprite_dice;
  engine::Image* m_img_num = nullptr;
  engine::Node* m_obj_reward_back_effect = nullptr;
  engine::Animator* m_anim_hide_dice = nullptr;
  engine::Animator* m_anim_updown_dice = nullptr;
  engine::Node* m_obj_dice_default = nullptr;
  engine::Image* m_img_dice = nullptr;
  engine::Image* m_img_dice_shadow = nullptr;
  DiceAnimation* m_dice_anim = nullptr;
  engine::Button* m_btn_ok = nullptr;
  engine::Text* m_text_top = nullptr;
  DAILY_BONUS_STATE daily_state = DAILY_BONUS_STATE::OPEN;
  int m_get_hint_count = 0;

  // Hints for a draw r in 0..99: 1 (50 %), 2 (30 %), 3 (10 %), 4 (5 %), 5 (3 %), 6 (2 %).
  static int HintCountOfDraw(int r);

  bool Bind() override;
  void ChangeState(DAILY_BONUS_STATE state);
  void SetGetHintResult();
  int getHintCount();
  void OnCompleteDiceAniamtion();
  engine::Sequence DelayEndDice();
  void OnClickOK();
  void SetLanguage() {}  // the heading follows the state, not the language event
  void AddButtonEvent();
  void RemoveButtonEvent();

  void Close() override;
  void AndroidBackKey() override;
  void OnCompleteOpenAnimation() override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::SequenceHandle m_delay_end;
  std::vector<engine::Connection> m_button_links;  // the buttons, while they take taps
};
