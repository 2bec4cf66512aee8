#pragma once
// The settings: music and effect switches that act at once, the show-cleared-solved switch, the language
// button that steps through the selectable languages, and the game-service sign-in. Opened from the title
// and from a stage.
#include <array>
#include <string>
#include <vector>

#include "data/SystemLanguage.h"
#include "engine/base/Connection.h"
#include "engine/templates/Binder.h"
#include "ui/PopupBase.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

class PopupOption : public PopupBase, public engine::Bindable {
 public:
  engine::Button* m_btn_back = nullptr;
  engine::Button* m_btn_bgm = nullptr;
  engine::Button* m_btn_sfx = nullptr;
  engine::Button* m_btn_language = nullptr;
  engine::Button* m_btn_login = nullptr;
  engine::Button* m_btn_result = nullptr;
  engine::Image* m_img_bgm = nullptr;
  engine::Image* m_img_sfx = nullptr;
  // Element 0 off, element 1 on.
  std::array<std::string, 2> m_array_sprite_bgm{"toggle_bgm_off", "toggle_bgm_on"};
  std::array<std::string, 2> m_array_sprite_sfx{"toggle_sfx_off", "toggle_sfx_on"};
  engine::Node* m_obj_check_login = nullptr;
  engine::Node* m_obj_check_save = nullptr;
  engine::Text* m_text_bgm = nullptr;
  engine::Text* m_text_sfx = nullptr;
  engine::Text* m_text_language = nullptr;
  engine::Text* m_text_login = nullptr;
  engine::Text* m_text_save = nullptr;
  engine::Text* m_text_language_name = nullptr;  // the chosen language, in its own words

  bool Bind() override;
  void OnClickBack();
  void OnClickBGM();
  void OnClickSFX();
  void OnClickLanguage();
  void OnClickLogin();
  void OnClickSaveData();
  void CallBackLoginAction(bool isSuccess);
  void ChangeState();
  void CheangeLoginText();
  void SetLanguage();
  // The name of a selectable language in that language ("한국어", "Español"); "" for any other.
  static const char* LanguageName(SystemLanguage language);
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
