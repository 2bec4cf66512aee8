#pragma once
// The stage result after a normal stage: stage number, clear time and a random exclamation, with Next,
// Restart and Home, or only OK after the theme's last stage. Every exit runs through a 0.5 s fade and
// asks for an interstitial while the screen is black.
#include <string>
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

class PopupResultClearStage : public PopupBase, public engine::Bindable {
 public:
  engine::Animator* m_anim_title = nullptr;
  engine::Button* m_btn_ok = nullptr;
  engine::Button* m_btn_next = nullptr;
  engine::Button* m_btn_restart = nullptr;
  engine::Button* m_btn_home = nullptr;
  engine::Text* m_text_complete = nullptr;
  engine::Text* m_text_level = nullptr;
  engine::Text* m_text_stage = nullptr;
  engine::Text* m_text_max_stage = nullptr;
  engine::Text* m_text_clear_time = nullptr;
  engine::Image* m_img_exclamation = nullptr;
  std::vector<std::string> m_array_sprite_exclamations;

  bool Bind() override;
  void SetData();
  void SetLanguage();
  void OnClickOK();
  void OnClickNext();
  void OnClickRestart();
  void OnClickTitle();
  void AddButtonEvent();
  void RemoveButtonEvent();

  void Close() override;
  void AndroidBackKey() override;
  void OnCompleteOpenAnimation() override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  // Runs `at_black` behind a 0.5 s fade; a second exit while one is under way is ignored.
  template <class F>
  void Leave(F at_black);
  bool m_leaving = false;
  std::vector<engine::Connection> m_data_links;    // data changes, while shown
  std::vector<engine::Connection> m_button_links;  // the buttons, while they take taps
};
