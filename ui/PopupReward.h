#pragma once
// Thanks the player after a watched hint video in a stage: the hints it paid (already added) on a hint
// picture that slides in and lights up once the popup is open. The stage behind it is left as it was.
#include <array>
#include <string>

#include "engine/base/Connection.h"
#include "engine/seq/Sequence.h"
#include "engine/templates/Binder.h"
#include "ui/HintPictureSlide.h"
#include "ui/PopupBase.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

class PopupReward : public PopupBase, public engine::Bindable {
 public:
  static constexpr const char* kTopKey = "In Game_Reward_Sample_1";
  static constexpr const char* kBottomKey = "In Game_Reward_Sample_2";
  static constexpr HintPictureSlide kHintSlide{700, 0.4f, 0.3f};

  engine::Text* m_text_top = nullptr;
  engine::Text* m_text_bottom = nullptr;
  engine::Button* m_btn_ok = nullptr;
  engine::Node* m_obj_hint = nullptr;
  engine::Node* m_trans_hint = nullptr;
  engine::Image* m_img_light = nullptr;
  engine::Image* m_img_num = nullptr;
  std::array<std::string, 10> m_sprite_num{"digit_large_0", "digit_large_1", "digit_large_2", "digit_large_3",
                                           "digit_large_4", "digit_large_5", "digit_large_6", "digit_large_7",
                                           "digit_large_8", "digit_large_9"};

  bool Bind() override;
  void SetLanguage();
  void OnClickOK();
  void AddButtonEvent();
  void RemoveButtonEvent();

  void Close() override;
  void AndroidBackKey() override;
  void OnCompleteOpenAnimation() override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Connection m_language_link;              // while shown
  std::vector<engine::Connection> m_button_links;  // the buttons, while they take taps
  engine::SequenceHandle m_bring_in;
};
