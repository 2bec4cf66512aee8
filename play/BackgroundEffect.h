#pragma once
// A decoration that drifts (its position tween) and reappears at a random place after each pass.
#include "engine/scene/Component.h"
#include "engine/seq/Sequence.h"

class TweenPosition;

class BackgroundEffect : public engine::Component {
 public:
  TweenPosition* m_tween_posi = nullptr;

  engine::Sequence StartSequence();
  void OnCompleteTween();

 protected:
  void Start() override;
};
