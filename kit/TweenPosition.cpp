/*
 * Supplies what the shared tween passes leave open for a moving node: the eased value of one axis
 * for the chosen curve, and the write of x and y as its local position.
 */
#include "kit/TweenPosition.h"

#include "engine/scene/Node.h"
#include "kit/UtilTween.h"

float TweenPosition::getValueEaseType(float from, float to, float time) const {
  switch (m_ease_type) {
    case TWEEN_EASE_TYPE::LINER:
      return UtilTween::Linear(from, to, time);
    case TWEEN_EASE_TYPE::Spring:
      return UtilTween::Spring(from, to, time);
    case TWEEN_EASE_TYPE::EaseOutCubic:
      return UtilTween::EaseOutCubic(from, to, time);
    case TWEEN_EASE_TYPE::EaseOutBack:
      return UtilTween::EaseOutBack(from, to, time);
  }
  return 0;
}

void TweenPosition::Apply(engine::Node& target, const Vec3& value) {
  target.SetLocalPosition(value.xy());
}
