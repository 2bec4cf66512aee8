/*
 * Keeps the process-wide easing object and turns a Define::TweenType into a call of the matching
 * curve. The scrolling list's glides come through Evaluate once per step with a progress below 1,
 * and write the end value themselves when their time is up.
 */
#include "kit/Util.h"

namespace QxBase {

// C++ builds a function-local static when control first reaches it, and does so once even if
// several threads arrive together.
Util& Util::InstanceAccess::Get() {
  static Util instance;  // created on first access, kept until the process ends
  return instance;
}

std::optional<float> Util::Evaluate(Define::TweenType type, float start, float end, float val) const {
  using T = Define::TweenType;
  // There is no default label: a value without a case falls out of the switch and reaches the
  // nullopt at the end, so a new tween type needs its own case here.
  switch (type) {
    case T::immediate:
      // The progress is ignored: a move from 0 to 10 gives 10 even at progress 0.2.
      return end;
    case T::linear:
      return Linear(start, end, val);
    case T::spring:
      return Spring(start, end, val);
    case T::easeInQuad:
      return EaseInQuad(start, end, val);
    case T::easeOutQuad:
      return EaseOutQuad(start, end, val);
    case T::easeInOutQuad:
      return EaseInOutQuad(start, end, val);
    case T::easeInCubic:
      return EaseInCubic(start, end, val);
    case T::easeOutCubic:
      return EaseOutCubic(start, end, val);
    case T::easeInOutCubic:
      return EaseInOutCubic(start, end, val);
    case T::easeInQuart:
      return EaseInQuart(start, end, val);
    case T::easeOutQuart:
      return EaseOutQuart(start, end, val);
    case T::easeInOutQuart:
      return EaseInOutQuart(start, end, val);
    case T::easeInQuint:
      return EaseInQuint(start, end, val);
    case T::easeOutQuint:
      return EaseOutQuint(start, end, val);
    case T::easeInOutQuint:
      return EaseInOutQuint(start, end, val);
    case T::easeInSine:
      return EaseInSine(start, end, val);
    case T::easeOutSine:
      return EaseOutSine(start, end, val);
    case T::easeInOutSine:
      return EaseInOutSine(start, end, val);
    case T::easeInExpo:
      return EaseInExpo(start, end, val);
    case T::easeOutExpo:
      return EaseOutExpo(start, end, val);
    case T::easeInOutExpo:
      return EaseInOutExpo(start, end, val);
    case T::easeInCirc:
      return EaseInCirc(start, end, val);
    case T::easeOutCirc:
      return EaseOutCirc(start, end, val);
    case T::easeInOutCirc:
      return EaseInOutCirc(start, end, val);
    case T::easeInBounce:
      return EaseInBounce(start, end, val);
    case T::easeOutBounce:
      return EaseOutBounce(start, end, val);
    case T::easeInOutBounce:
      return EaseInOutBounce(start, end, val);
    case T::easeInBack:
      return EaseInBack(start, end, val);
    case T::easeOutBack:
      return EaseOutBack(start, end, val);
    case T::easeInOutBack:
      return EaseInOutBack(start, end, val);
    case T::easeInElastic:
      return EaseInElastic(start, end, val);
    case T::easeOutElastic:
      return EaseOutElastic(start, end, val);
    case T::easeInOutElastic:
      return EaseInOutElastic(start, end, val);
  }
  return std::nullopt;
}

}  // namespace QxBase
