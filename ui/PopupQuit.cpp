/*
 * Runs the quit dialog through the popup life cycle: references are bound in Awake, text and
 * banners are set in OnEnable, and the buttons are connected once the opening animation has ended.
 * Connections are held in two vectors, one for the language event and one for the buttons, and
 * emptying a vector is how its links are dropped. Close empties both at once, while the banners
 * wait for the end of the closing animation.
 */
#include "ui/PopupQuit.h"

#include "data/DataManager.h"
#include "data/TranslateManager.h"
#include "engine/device/Device.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/AdManager.h"
#include "services/StoreLinks.h"
#include "ui/SoundManager.h"

bool PopupQuit::Bind() {
  return engine::Binder(node(), "PopupQuit")
      .Field(m_btn_quit, "m_btn_quit", "Buttons/Quit")
      .Field(m_btn_cancel, "m_btn_cancel", "Buttons/Cancel")
      .Field(m_btn_more_game, "m_btn_more_game", "Buttons/MoreGame")
      .Field(m_text_explain, "m_text_explain", "Explain")
      .Ok();
}

void PopupQuit::Awake() {
  PopupBase::Awake();
  Bind();
}

void PopupQuit::OnEnable() {
  PopupBase::OnEnable();
  // This swap is undone in OnCompleteCloseAnimation. Change the two together, or the wrong banner
  // stays up after the popup has gone.
  AdManager::Instance()->ShowBanner(AdManager::BANNER_TYPE::BIG_BANNER);
  AdManager::Instance()->HideBanner(AdManager::BANNER_TYPE::BANNER);
  m_data_links.clear();  // never twice
  m_data_links.push_back(
      DataManager::Instance().m_event_change_language.Connect(this, &PopupQuit::SetLanguage));
  SetLanguage();
}

// Called on enable and again on each language change while the popup is shown, so it has to stay
// repeatable.
void PopupQuit::SetLanguage() {
  if (m_text_explain)
    m_text_explain->SetText(TranslateManager::Instance().GetLanguageText("Sub_Exit_Sample"));
}

void PopupQuit::OnCompleteOpenAnimation() {
  PopupBase::OnCompleteOpenAnimation();
  AddButtonEvent();
}

// Dropping the button links here, not after the animation, keeps a tap during closing from calling
// Close again.
void PopupQuit::Close() {
  PopupBase::Close();
  m_data_links.clear();
  RemoveButtonEvent();
}

void PopupQuit::OnCompleteCloseAnimation() {
  PopupBase::OnCompleteCloseAnimation();
  AdManager::Instance()->ShowBanner(AdManager::BANNER_TYPE::BANNER);
  AdManager::Instance()->HideBanner(AdManager::BANNER_TYPE::BIG_BANNER);
}

// Back counts only in the fully open state, so a press during the opening or closing animation
// does nothing.
void PopupQuit::AndroidBackKey() {
  if (m_popup_anim_state == POPUP_ANIMATION_STATE::OPEN_COMPLETE) Close();
}

void PopupQuit::AddButtonEvent() {
  RemoveButtonEvent();  // never twice
  if (m_btn_quit) m_button_links.push_back(m_btn_quit->onClick.Connect(this, &PopupQuit::OnClickQuit));
  if (m_btn_cancel) m_button_links.push_back(m_btn_cancel->onClick.Connect(this, &PopupQuit::OnClickCancel));
  if (m_btn_more_game)
    m_button_links.push_back(m_btn_more_game->onClick.Connect(this, &PopupQuit::OnClickMoreGame));
}

void PopupQuit::RemoveButtonEvent() {
  m_button_links.clear();
}

void PopupQuit::OnClickQuit() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  engine::Device::Quit();
}

void PopupQuit::OnClickCancel() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  Close();
}

void PopupQuit::OnClickMoreGame() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  engine::Device::OpenUrl(StoreLinks::DeveloperPageQuit());
}
