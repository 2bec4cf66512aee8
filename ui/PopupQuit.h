#pragma once
// The back key on the title: quit the game, stay, or visit our other games. While it is open, and until
// its close clip has ended, the large banner stands in for the normal one.
#include <vector>

#include "engine/base/Connection.h"
#include "engine/templates/Binder.h"
#include "ui/PopupBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class PopupQuit : public PopupBase, public engine::Bindable {
 public:
  engine::Button* m_btn_quit = nullptr;
  engine::Button* m_btn_cancel = nullptr;
  engine::Button* m_btn_more_game = nullptr;
  engine::Text* m_text_explain = nullptr;

  bool Bind() override;
  void OnClickQuit();
  void OnClickCancel();
  void OnClickMoreGame();
  void SetLanguage();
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
  std::vector<engine::Connection> m_data_links;    // data changes, while shown
  std::vector<engine::Connection> m_button_links;  // the buttons, while they take taps
};
