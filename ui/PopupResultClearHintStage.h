#pragma once
// Shown after a stage that paid its bonus hint. When its close clip ends it fades to black and opens the
// theme popup (when this stage also completed the theme) or the stage result.
#include <vector>

#include "engine/base/Connection.h"
#include "engine/templates/Binder.h"
#include "ui/PopupBase.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

class PopupResultClearHintStage : public PopupBase, public engine::Bindable {
 public:
  engine::Animator* m_anim_title = nullptr;
  engine::Text* m_text_complete = nullptr;
  engine::Text* m_text_level = nullptr;
  engine::Text* m_text_stage = nullptr;
  engine::Button* m_btm_ok = nullptr;

  bool Bind() override;
  void SetLanguage();
  void SetUI() {}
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
  bool m_fading = false;  // the close clip has ended and the fade to the next popup runs
  std::vector<engine::Connection> m_data_links;    // data changes, while shown
  std::vector<engine::Connection> m_button_links;  // the buttons, while they take taps
};
