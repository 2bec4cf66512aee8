#pragma once
// The back key in a running stage: go on playing, or leave to the stage list (the daily list from a daily
// mission). The stage's clock keeps running while it is open.
#include <vector>

#include "engine/base/Connection.h"
#include "engine/templates/Binder.h"
#include "ui/PopupBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class PopupPause : public PopupBase, public engine::Bindable {
 public:
  engine::Button* m_btn_yes = nullptr;
  engine::Button* m_btn_no = nullptr;
  engine::Text* m_text_explain = nullptr;

  bool Bind() override;
  void OnClickYes();
  void OnClickNo();
  void SetLanguage();
  void AddButtonEvent();
  void RemoveButtonEvent();

  void Close() override;
  void AndroidBackKey() override;
  void OnCompleteOpenAnimation() override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  std::vector<engine::Connection> m_data_links;    // data changes, while shown
  std::vector<engine::Connection> m_button_links;  // the buttons, while they take taps
};
