#pragma once
// Animates a node's local position from m_from to m_to over m_time seconds, in passes: once, there and
// back (ping-pong), or for ever (loop). The completion callback is one-shot: it runs at the end of the
// first pass after it was set and is then cleared.
#include "kit/TweenPasses.h"

class TweenPosition : public TweenPasses {
 public:
  enum class TWEEN_EASE_TYPE { LINER = 0, Spring = 1, EaseOutCubic = 2, EaseOutBack = 3 };

  TWEEN_EASE_TYPE m_ease_type = TWEEN_EASE_TYPE::LINER;

  TweenPosition() : TweenPasses("TweenPosition", Vec3{}, false) {}
  float getValueEaseType(float from, float to, float time) const override;

 protected:
  void Apply(engine::Node& target, const Vec3& value) override;
};
