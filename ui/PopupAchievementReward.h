#pragma once
// Shown when a waiting achievement reward was collected from the achievement list: the hints it paid
// (already added) as a digit picture, and OK.
#include <array>
#include <string>

#include "engine/base/Connection.h"
#include "engine/templates/Binder.h"
#include "ui/PopupBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class PopupAchievementReward : public PopupBase, public engine::Bindable {
 public:
  static constexpr const char* kExplainKey = "mission_Pop_up_1";

  engine::Text* m_text_explain = nullptr;
  engine::Image* m_img_num = nullptr;
  engine::Button* m_btn_ok = nullptr;
  std::array<std::string, 10> m_array_sprite_number{
      "digit_large_0", "digit_large_1", "digit_large_2", "digit_large_3", "digit_large_4",
      "digit_large_5", "digit_large_6", "digit_large_7", "digit_large_8", "digit_large_9"};

  bool Bind() override;
  void SetLanguage();
  void SetUI();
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
};
