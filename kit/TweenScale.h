#pragma once
// Animates a node's local scale from m_from to m_to over m_time seconds, in passes like TweenPosition. Its
// completion callback is kept: it runs at the end of every pass. The callback may install another one for
// the next passes; clearing it from inside itself does not take (clear it from outside).
#include "kit/TweenPasses.h"

class TweenScale : public TweenPasses {
 public:
  enum class TWEEN_EASE_TYPE { LINER = 0, Spring = 1, EaseOutCubic = 2, EaseInCubic = 3, EaseInOutSine = 4 };

  TWEEN_EASE_TYPE m_ease_type = TWEEN_EASE_TYPE::LINER;

  TweenScale() : TweenPasses("TweenScale", Vec3{1, 1, 1}, true) {}
  float getValueEaseType(float from, float to, float time) const override;

 protected:
  void Apply(engine::Node& target, const Vec3& value) override;
};
