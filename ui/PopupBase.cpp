#include "ui/PopupBase.h"

#include "engine/scene/Node.h"
#include "engine/seq/Sequence.h"
#include "ui/UIManager.h"

void PopupBase::Awake() {
  if (!m_anim_popup) m_anim_popup = node()->GetComponent<engine::Animator>();
}

void PopupBase::SetTitlePlaying(engine::Animator* title, bool playing) {
  if (m_anim_popup) m_anim_popup->SetEnabled(!playing);
  if (title) title->SetEnabled(playing);
}

void PopupBase::OnEnable() {
  m_popup_anim_state = POPUP_ANIMATION_STATE::OPEN_ANIMATION;
  if (m_anim_popup) {
    m_anim_popup->SetTrigger("open");
  } else {
    // No clip to wait for: the popup counts as open from the next frame, after its show code has run.
    engine::CallLater(
        this, [this] { OnCompleteOpenAnimation(); }, 0);
  }
}

void PopupBase::Close() {
  m_popup_anim_state = POPUP_ANIMATION_STATE::CLOSE_ANIMATION;
  if (m_anim_popup) {
    // A disabled animator (a result popup's while its title loops) starts the clip when enabled again.
    m_anim_popup->SetTrigger("close");
  } else if (IsLive()) {
    // Nothing would ever end the close: finish it on the next frame.
    engine::CallLater(
        this, [this] { OnCompleteCloseAnimation(); }, 0);
  }
}

void PopupBase::OnCompleteOpenAnimation() {
  m_popup_anim_state = POPUP_ANIMATION_STATE::OPEN_COMPLETE;
}

void PopupBase::OnCompleteCloseAnimation() {
  m_popup_anim_state = POPUP_ANIMATION_STATE::CLOSE_COMPLETE;
  UIManager::Instance()->EndClose(this);
}

void PopupBase::OnAnimationEvent(std::string_view name) {
  // A close clip's end is only honoured while closing, so a stray open event cannot undo a close.
  if (name == "OnCompleteOpenAnimation") {
    if (m_popup_anim_state == POPUP_ANIMATION_STATE::OPEN_ANIMATION) OnCompleteOpenAnimation();
  } else if (name == "OnCompleteCloseAnimation") {
    if (m_popup_anim_state == POPUP_ANIMATION_STATE::CLOSE_ANIMATION) OnCompleteCloseAnimation();
  }
}
