#pragma once
// Announces the hints a watched video paid: the reward in large digits on a hint picture that slides in
// and lights up, and the new hint total, which arrives through the hint event right after opening.
#include <array>
#include <string>
#include <vector>

#include "engine/base/Connection.h"
#include "engine/seq/Sequence.h"
#include "engine/templates/Binder.h"
#include "ui/PopupBase.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine
class ImageNumber;

class PopupNoticeHint : public PopupBase, public engine::Bindable {
 public:
  static constexpr const char* kHeadingKey = "Notice_Hint_Title";
  static constexpr const char* kHintLineKey = "Notice_Hint_Info";

  // Up to three digits of a reward, and which of the three images show.
  struct RewardDigits {
    std::array<int, 3> digit{};
    std::array<bool, 3> shown{};
  };
  static RewardDigits DigitsOf(int reward);

  engine::Button* m_btn_ok = nullptr;
  engine::Text* m_text_contents_top = nullptr;
  engine::Text* m_text_contents_bottom = nullptr;
  ImageNumber* m_num_current_hint = nullptr;
  engine::Node* m_obj_hint = nullptr;
  engine::Node* m_trans_hint = nullptr;
  engine::Image* m_img_light = nullptr;
  std::array<engine::Image*, 3> m_array_img_hint_count{};
  std::array<std::string, 10> m_array_sprite_num;

  bool Bind() override;
  void SetUI();
  void SetLanguage();
  void SetUIHint(int hint_count);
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
  engine::SequenceHandle m_bring_in;
  std::vector<engine::Connection> m_data_links;    // data changes, while shown
  std::vector<engine::Connection> m_button_links;  // the buttons, while they take taps
};
