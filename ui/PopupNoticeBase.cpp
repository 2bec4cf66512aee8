/*
 * Runs the shared life of a notice popup: bind, subscribe, take the OK tap, close. Events arrive
 * here and go on to the derived class through virtual methods, a star change to StarCountChanged
 * and a language change to SetLangueage. OnEnable only subscribes, so a derived OnEnable has to
 * fill in its own content after calling it.
 */
#include "ui/PopupNoticeBase.h"

#include "data/DataManager.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "play/ImageNumber.h"
#include "ui/SoundManager.h"

void PopupNoticeBase::Awake() {
  PopupBase::Awake();
  // Bind is virtual, so the derived class's layout is bound here, before m_num_stars is used.
  Bind();
  if (m_num_stars) m_num_stars->Init();
}

void PopupNoticeBase::OnEnable() {
  PopupBase::OnEnable();
  m_data_links.clear();  // never twice
  m_data_links.push_back(
      DataManager::Instance().m_event_star_count.Connect(this, &PopupNoticeBase::OnStarCount));
  m_data_links.push_back(
      DataManager::Instance().m_event_change_language.Connect(this, &PopupNoticeBase::SetLangueage));
}

void PopupNoticeBase::OnCompleteOpenAnimation() {
  PopupBase::OnCompleteOpenAnimation();
  AddButtonEvent();
}

void PopupNoticeBase::Close() {
  PopupBase::Close();
  RemoveButtonEvent();
  m_data_links.clear();
}

void PopupNoticeBase::AndroidBackKey() {
  // Until the opening is complete the back key does nothing, matching the OK button, which is
  // connected at that point.
  if (m_popup_anim_state == POPUP_ANIMATION_STATE::OPEN_COMPLETE) Close();
}

void PopupNoticeBase::OnClickOK() {
  SoundManager::Instance()->PlayUISound(SoundManager::SOUND_UI_TYPE::OK);
  Close();
}

void PopupNoticeBase::AddButtonEvent() {
  RemoveButtonEvent();  // never twice
  if (m_btn_ok) m_button_links.push_back(m_btn_ok->onClick.Connect(this, &PopupNoticeBase::OnClickOK));
}

void PopupNoticeBase::RemoveButtonEvent() {
  m_button_links.clear();
}

void PopupNoticeBase::SetLine(engine::Text* line, const std::string& text,
                              const std::optional<engine::Vec2>& position) {
  if (!line) return;
  line->SetText(text);
  // Without a position the line stays where it is.
  if (position) line->node()->SetLocalPosition(*position);
}

void PopupNoticeBase::ShowStars(ImageNumber* number, int star_count) {
  if (number) number->SetNumber(star_count);
}

void PopupNoticeBase::PlayOpenSound(const notice_texts::Notice& notice) {
  if (notice.open_sound)
    SoundManager::Instance()->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::OPEN_MODE_THEME);
}
