#pragma once
// Shown after a daily mission's puzzle is cleared: the hints it paid (already added) as a digit picture.
// OK closes it, and when its close clip ends it fades to black and returns to the daily mission list.
#include <array>
#include <string>

#include "engine/base/Connection.h"
#include "engine/templates/Binder.h"
#include "ui/PopupBase.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

class PopupClearDaily : public PopupBase, public engine::Bindable {
 public:
  static constexpr const char* kExplainKey = "Sub_Daily_mission_Pop_up2_2";

  engine::Animator* m_anim_title = nullptr;
  engine::Image* m_img_hint = nullptr;
  engine::Text* m_text_explain = nullptr;
  engine::Button* m_btm_ok = nullptr;
  std::array<std::string, 10> m_array_num{"digit_large_0", "digit_large_1", "digit_large_2", "digit_large_3",
                                          "digit_large_4", "digit_large_5", "digit_large_6", "digit_large_7",
                                          "digit_large_8", "digit_large_9"};

  bool Bind() override;
  void SetLanguage();
  void SetUI();
  void OnClickOK();
  void AddButtonEvent();
  void RemoveButtonEvent();

  void Close() override;
  void AndroidBackKey() override;
  void OnCompleteOpenAnimation() override;
  void OnCompleteCloseAnimation() override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Connection m_language_link;              // while shown
  std::vector<engine::Connection> m_button_links;  // the buttons, while they take taps
  bool m_fading = false;  // the close clip has ended and the fade back to the list runs
};
