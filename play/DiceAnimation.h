#pragma once
// Reports the end of the daily bonus dice animation (an animation event calls Complete), then hides itself.
#include <functional>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"

class DiceAnimation : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  std::function<void()> m_action_complete;

  void SetCompleteAction(std::function<void()> callback) { m_action_complete = std::move(callback); }
  void Complete();
  void OnAnimationEvent(std::string_view name) override {
    if (name == "Complete") Complete();
  }
};
