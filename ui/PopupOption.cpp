/*
 * Shows the settings held by DataManager and the sign-in state of GameServiceManager, and changes
 * them on a tap. The popup keeps no copy: a setting's handler plays the click, changes the value
 * at its owner and calls ChangeState, which redraws from the owner's current values. Translated
 * labels go through SetLanguage, run on opening and on the language event. Button links start when
 * the opening animation completes; Close drops them and the data links.
 */
#include "ui/PopupOption.h"

#include "data/DataManager.h"
#include "data/TranslateManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/GameServiceManager.h"
#include "ui/SoundManager.h"

bool PopupOption::Bind() {
  // The music and effect buttons are bound to the same nodes as their images, so swapping the
  // sprite changes the look of the button itself.
  return engine::Binder(node(), "PopupOption")
      .Field(m_btn_back, "m_btn_back", "Back")
      .Field(m_btn_bgm, "m_btn_bgm", "Sound/BGM")
      .Field(m_btn_sfx, "m_btn_sfx", "Sound/SFX")
      .Field(m_btn_language, "m_btn_language", "Rows/Language")
      .Field(m_btn_login, "m_btn_login", "Rows/Login")
      .Field(m_btn_result, "m_btn_result", "Rows/Save")
      .Field(m_img_bgm, "m_img_bgm", "Sound/BGM")
      .Field(m_img_sfx, "m_img_sfx", "Sound/SFX")
      .Field(m_obj_check_login, "m_obj_check_login", "Rows/Login/Box/Check")
      .Field(m_obj_check_save, "m_obj_check_save", "Rows/Save/Box/Check")
      .Field(m_text_bgm, "m_text_bgm", "Sound/BGM/Label")
      .Field(m_text_sfx, "m_text_sfx", "Sound/SFX/Label")
      .Field(m_text_language, "m_text_language", "Rows/Language/Label")
      .Field(m_text_login, "m_text_login", "Rows/Login/Label")
      .Field(m_text_save, "m_text_save", "Rows/Save/Label")
      .Field(m_text_language_name, "m_text_language_name", "Rows/Language/Current/Name")
      .Ok();
}

void PopupOption::Awake() {
  PopupBase::Awake();
  Bind();
}

void PopupOption::OnEnable() {
  PopupBase::OnEnable();
  m_data_links.clear();  // never twice
  m_data_links.push_back(
      DataManager::Instance().m_event_change_language.Connect(this, &PopupOption::SetLanguage));
  m_data_links.push_back(
      GameServiceManager::Instance().eventLogin.Connect(this, &PopupOption::CallBackLoginAction));
  // Both calls are needed: SetLanguage fills the translated labels, ChangeState sets the switch
  // pictures and check marks.
  SetLanguage();
  ChangeState();
}

void PopupOption::SetLanguage() {
  TranslateManager& t = TranslateManager::Instance();
  if (m_text_sfx) m_text_sfx->SetText(t.GetLanguageText("Sub_Option_Sample_1"));
  if (m_text_bgm) m_text_bgm->SetText(t.GetLanguageText("Sub_Option_Sample_2"));
  if (m_text_language) m_text_language->SetText(t.GetLanguageText("Sub_Option_Sample_3"));
  if (m_text_save) m_text_save->SetText(t.GetLanguageText("Sub_Option_Sample_6"));
  if (m_text_language_name) m_text_language_name->SetText(LanguageName(DataManager::Instance().m_language));
  // The sign-in label depends on the language as well as on the sign-in state, so both SetLanguage
  // and ChangeState refresh it.
  CheangeLoginText();
}

// Returns string literals, so the caller has nothing to free. A language without a case here
// leaves the name in the language row blank.
const char* PopupOption::LanguageName(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::English:
      return "English";
    case SystemLanguage::Korean:
      return "한국어";
    case SystemLanguage::Spanish:
      return "Español";
    case SystemLanguage::Russian:
      return "Русский";
    case SystemLanguage::ChineseSimplified:
      return "中文";
    case SystemLanguage::German:
      return "Deutsch";
    case SystemLanguage::Japanese:
      return "日本語";
    case SystemLanguage::French:
      return "Français";
    case SystemLanguage::Indonesian:
      return "Bahasa Indonesia";
    case SystemLanguage::Portuguese:
      return "Português";
    default:
      return "";
  }
}

void PopupOption::CheangeLoginText() {
  if (!m_text_login) return;
  const bool signed_in = GameServiceManager::Instance().IsLogin();
  m_text_login->SetText(TranslateManager::Instance().GetLanguageText(signed_in ? "Sub_Option_Sample_4"
                                                                               : "Sub_Option_Sample_5"));
}

// Reads the settings without altering them, so it can be called after a change, or after none,
// with the same result for the same state.
void PopupOption::ChangeState() {
  const DataManager& hub = DataManager::Instance();
  if (m_img_bgm) m_img_bgm->SetSprite(m_array_sprite_bgm[hub.isBGM_ON ? 1 : 0]);
  if (m_img_sfx) m_img_sfx->SetSprite(m_array_sprite_sfx[hub.isSFX_ON ? 1 : 0]);
  if (m_obj_check_save) m_obj_check_save->SetActive(hub.isLoadClearData);
  if (m_obj_check_login) m_obj_check_login->SetActive(GameServiceManager::Instance().IsLogin());
  CheangeLoginText();
}

void PopupOption::CallBackLoginAction(bool /*isSuccess*/) {
  // The facade already knows the outcome; the check mark and label follow it.
  ChangeState();
}

void PopupOption::OnCompleteOpenAnimation() {
  PopupBase::OnCompleteOpenAnimation();
  AddButtonEvent();
}

void PopupOption::Close() {
  PopupBase::Close();
  // With the links gone, a further tap cannot change a setting from a popup that has been closed.
  RemoveButtonEvent();
  m_data_links.clear();
}

void PopupOption::AndroidBackKey() {
  // Back works from the point at which the buttons are connected, not during the opening
  // animation.
  if (m_popup_anim_state == POPUP_ANIMATION_STATE::OPEN_COMPLETE) Close();
}

void PopupOption::AddButtonEvent() {
  RemoveButtonEvent();  // never twice
  if (m_btn_back) m_button_links.push_back(m_btn_back->onClick.Connect(this, &PopupOption::OnClickBack));
  if (m_btn_bgm) m_button_links.push_back(m_btn_bgm->onClick.Connect(this, &PopupOption::OnClickBGM));
  if (m_btn_sfx) m_button_links.push_back(m_btn_sfx->onClick.Connect(this, &PopupOption::OnClickSFX));
  if (m_btn_language)
    m_button_links.push_back(m_btn_language->onClick.Connect(this, &PopupOption::OnClickLanguage));
  if (m_btn_login) m_button_links.push_back(m_btn_login->onClick.Connect(this, &PopupOption::OnClickLogin));
  if (m_btn_result)
    m_button_links.push_back(m_btn_result->onClick.Connect(this, &PopupOption::OnClickSaveData));
}

void PopupOption::RemoveButtonEvent() {
  m_button_links.clear();
}

void PopupOption::OnClickBack() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  Close();
}

void PopupOption::OnClickBGM() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  DataManager& hub = DataManager::Instance();
  // SetBGMActive takes the wanted state and is not a toggle, so the current flag is inverted here.
  hub.SetBGMActive(!hub.isBGM_ON);
  ChangeState();
}

void PopupOption::OnClickSFX() {
  // The click is played under the old setting: heard when turning effects off, not when turning them on.
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  DataManager& hub = DataManager::Instance();
  hub.SetSFXActive(!hub.isSFX_ON);
  ChangeState();
}

void PopupOption::OnClickLanguage() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  DataManager::Instance().ChangeLanguage();
  // Among the texts this refreshes just the sign-in label; the others, including the language
  // name, change through SetLanguage on the language event.
  ChangeState();
}

void PopupOption::OnClickLogin() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  GameServiceManager& service = GameServiceManager::Instance();
  // One button serves both directions, so the state at the moment of the tap decides: signed in
  // means sign out.
  if (service.IsLogin())
    service.Logout();
  else
    service.Login();
  // Draws the state known right now; a result that comes later is drawn through
  // CallBackLoginAction.
  ChangeState();
}

void PopupOption::OnClickSaveData() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  DataManager& hub = DataManager::Instance();
  // The button bound to Rows/Save flips this flag, and the check mark in the same row shows it.
  hub.SetLoadClearDataActive(!hub.isLoadClearData);
  ChangeState();
}
