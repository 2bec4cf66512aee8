/*
 * Supplies the shared tween passes with the curve and the destination of a scaling node: each axis
 * is eased on its own, and x and y of the result become the local scale, z being left out.
 */
#include "kit/TweenScale.h"

#include "engine/scene/Node.h"
#include "kit/UtilTween.h"

float TweenScale::getValueEaseType(float from, float to, float time) const {
  switch (m_ease_type) {
    case TWEEN_EASE_TYPE::LINER:
      return UtilTween::Linear(from, to, time);
    case TWEEN_EASE_TYPE::Spring:
      return UtilTween::Spring(from, to, time);
    case TWEEN_EASE_TYPE::EaseOutCubic:
      return UtilTween::EaseOutCubic(from, to, time);
    case TWEEN_EASE_TYPE::EaseInCubic:
      return UtilTween::EaseInCubic(from, to, time);
    case TWEEN_EASE_TYPE::EaseInOutSine:
      return UtilTween::EaseInOutSine(from, to, time);
  }
  return 0;
}

void TweenScale::Apply(engine::Node& target, const Vec3& value) {
  target.SetLocalScale(value.xy());
}
