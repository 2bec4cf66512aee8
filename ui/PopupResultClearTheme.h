#pragma once
// Shown after the hint-stage popup when the stage completed its theme: the theme's name as a yellow title
// sprite and the bonus text. OK (or back) returns to the theme list, or to the title once every theme of
// the mode is complete.
#include <vector>

#include "engine/base/Connection.h"
#include "engine/templates/Binder.h"
#include "ui/PopupBase.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

class PopupResultClearTheme : public PopupBase, public engine::Bindable {
 public:
  engine::Animator* m_anim_title = nullptr;
  engine::Image* m_img_theme = nullptr;
  engine::Text* m_text_explain = nullptr;
  engine::Button* m_btm_ok = nullptr;

  bool Bind() override;
  void SetLanguage();
  void SetUI();
  void OnClickOK();
  void BackTheme();
  void AddButtonEvent();
  void RemoveButtonEvent();

  void Close() override;
  void AndroidBackKey() override;
  void OnCompleteOpenAnimation() override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  bool m_leaving = false;
  std::vector<engine::Connection> m_data_links;    // data changes, while shown
  std::vector<engine::Connection> m_button_links;  // the buttons, while they take taps
};
