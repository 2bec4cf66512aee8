#pragma once
// Lets an animation play the theme-clear sound (an animation event calls PlaySound).
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"

class PlaySoundAnimation : public engine::Component, public engine::IAnimationEventReceiver {
 public:
  void PlaySound();
  void OnAnimationEvent(std::string_view name) override {
    if (name == "PlaySound") PlaySound();
  }
};
