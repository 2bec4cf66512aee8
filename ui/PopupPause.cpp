/*
 * Asks whether to go on with the stage or leave it. Yes and the back key just close the popup; No
 * closes it and hands UIManager a fade whose callback ends the game and opens a list. The buttons
 * answer from the end of the opening animation until Close.
 */
#include "ui/PopupPause.h"

#include "data/DataManager.h"
#include "data/TranslateManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "play/GameManager.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

bool PopupPause::Bind() {
  return engine::Binder(node(), "PopupPause")
      .Field(m_btn_yes, "m_btn_yes", "Buttons/Yes")
      .Field(m_btn_no, "m_btn_no", "Buttons/No")
      .Field(m_text_explain, "m_text_explain", "Explain")
      .Ok();
}

void PopupPause::Awake() {
  PopupBase::Awake();
  Bind();
}

void PopupPause::OnEnable() {
  PopupBase::OnEnable();
  m_data_links.clear();  // never twice
  m_data_links.push_back(
      DataManager::Instance().m_event_change_language.Connect(this, &PopupPause::SetLanguage));
  // Set on each opening too, as the language may have changed while the popup was closed and its
  // link was gone.
  SetLanguage();
}

void PopupPause::SetLanguage() {
  if (m_text_explain)
    m_text_explain->SetText(TranslateManager::Instance().GetLanguageText("In_Game_Pause_Sample"));
}

void PopupPause::OnCompleteOpenAnimation() {
  PopupBase::OnCompleteOpenAnimation();
  AddButtonEvent();
}

void PopupPause::Close() {
  PopupBase::Close();
  RemoveButtonEvent();
  m_data_links.clear();
}

void PopupPause::AndroidBackKey() {
  if (m_popup_anim_state == POPUP_ANIMATION_STATE::OPEN_COMPLETE) Close();
}

void PopupPause::AddButtonEvent() {
  RemoveButtonEvent();  // never twice
  if (m_btn_yes) m_button_links.push_back(m_btn_yes->onClick.Connect(this, &PopupPause::OnClickYes));
  if (m_btn_no) m_button_links.push_back(m_btn_no->onClick.Connect(this, &PopupPause::OnClickNo));
}

void PopupPause::RemoveButtonEvent() {
  m_button_links.clear();
}

void PopupPause::OnClickYes() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  Close();
}

void PopupPause::OnClickNo() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  // Closing first drops the button links, so a second tap on No cannot start another fade.
  Close();
  // The callback captures nothing, so it does not depend on this popup, which is already closed.
  UIManager::Instance()->ShowFadeInOut(
      0.5f,
      [] {
        GameManager::Instance()->CloseGame();
        // Read after CloseGame, so the choice of list relies on CloseGame leaving m_game_type
        // unchanged.
        const bool daily = DataManager::Instance().m_game_type == GAME_TYPE::DAILY;
        UIManager::Instance()->OpenScene(daily ? UIManager::SCENE_TYPE::DAILY_LIST
                                               : UIManager::SCENE_TYPE::STAGE_LIST);
      },
      nullptr);
}
