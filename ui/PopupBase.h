#pragma once
// Base of every popup. The popup's animator plays its open clip on the trigger "open" and its close clip
// on "close"; the clips end with the events "OnCompleteOpenAnimation" and "OnCompleteCloseAnimation",
// which arrive here. Buttons get their handlers only between the end of the open clip and Close(), and the
// back key is acted on only in OPEN_COMPLETE, so a popup never reacts while it slides in or out.
//
// Hooks: Awake is the creation hook (once), OnEnable the show hook (each activation). Subclasses extend
// them and call the base first.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"

class PopupBase : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  enum class POPUP_ANIMATION_STATE {
    NONE = 0,
    OPEN_ANIMATION = 1,
    OPEN_COMPLETE = 2,
    CLOSE_ANIMATION = 3,
    CLOSE_COMPLETE = 4
  };

  engine::Animator* m_anim_popup = nullptr;
  POPUP_ANIMATION_STATE m_popup_anim_state = POPUP_ANIMATION_STATE::NONE;

  // Starts the close clip; the popup stays open until the clip ends.
  virtual void Close();
  virtual void AndroidBackKey() {}
  virtual void OnCompleteOpenAnimation();
  // Finishes the close: the screen manager deactivates the popup and drops it from the open list.
  virtual void OnCompleteCloseAnimation();

  // Clip events of the popup's animator.
  void OnAnimationEvent(std::string_view name) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  // The popup's clip and its title's clip take turns: the title plays only while the popup stands open.
  void SetTitlePlaying(engine::Animator* title, bool playing);
};
