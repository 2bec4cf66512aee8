/*
 * Gives the tween components their easing curves as static functions, so no object is needed. A
 * component's getValueEaseType picks one by its own ease type, and TweenPasses asks for it once
 * per frame for each axis whose two ends differ. The functions hold no formula but forward to
 * kit::ease.
 */
#pragma once
// The easing curves of the tween components (TweenPosition, TweenScale). They agree with QxBase::Util's in
// every curve but EaseOutBack, which overshoots less here (1.20158 instead of 1.70158).
#include "kit/Easing.h"

class UtilTween {
 public:
  // Read by EaseOutBack alone; it is separate from the constant of the same name in QxBase::Util,
  // so a change here does not touch the list's glides.
  static constexpr float kBackOvershoot = 1.20158f;

  // val can go above 1. TweenPasses adds DeltaTime() / m_time to its progress without a cap, so
  // 0.95 + 0.1 arrives here as 1.05 and is passed on unclamped; the exact end value is written
  // after that frame.
  static float Linear(float start, float end, float val) { return kit::ease::Linear(start, end, val); }
  static float Spring(float start, float end, float val) { return kit::ease::Spring(start, end, val); }
  static float EaseInQuad(float start, float end, float val) {
    return kit::ease::EaseInQuad(start, end, val);
  }
  static float EaseOutQuad(float start, float end, float val) {
    return kit::ease::EaseOutQuad(start, end, val);
  }
  static float EaseInOutQuad(float start, float end, float val) {
    return kit::ease::EaseInOutQuad(start, end, val);
  }
  // Reached from TweenScale; TweenPosition's ease type has no such entry.
  static float EaseInCubic(float start, float end, float val) {
    return kit::ease::EaseInCubic(start, end, val);
  }
  // Shared by TweenPosition and TweenScale, so a change shows in both moves and scalings.
  static float EaseOutCubic(float start, float end, float val) {
    return kit::ease::EaseOutCubic(start, end, val);
  }
  static float EaseInOutCubic(float start, float end, float val) {
    return kit::ease::EaseInOutCubic(start, end, val);
  }
  static float EaseInQuart(float start, float end, float val) {
    return kit::ease::EaseInQuart(start, end, val);
  }
  static float EaseOutQuart(float start, float end, float val) {
    return kit::ease::EaseOutQuart(start, end, val);
  }
  static float EaseInOutQuart(float start, float end, float val) {
    return kit::ease::EaseInOutQuart(start, end, val);
  }
  static float EaseInQuint(float start, float end, float val) {
    return kit::ease::EaseInQuint(start, end, val);
  }
  static float EaseOutQuint(float start, float end, float val) {
    return kit::ease::EaseOutQuint(start, end, val);
  }
  static float EaseInOutQuint(float start, float end, float val) {
    return kit::ease::EaseInOutQuint(start, end, val);
  }
  static float EaseInSine(float start, float end, float val) {
    return kit::ease::EaseInSine(start, end, val);
  }
  static float EaseOutSine(float start, float end, float val) {
    return kit::ease::EaseOutSine(start, end, val);
  }
  // Reached from TweenScale, whose ease type lists it, and not from TweenPosition.
  static float EaseInOutSine(float start, float end, float val) {
    return kit::ease::EaseInOutSine(start, end, val);
  }
  static float EaseInExpo(float start, float end, float val) {
    return kit::ease::EaseInExpo(start, end, val);
  }
  static float EaseOutExpo(float start, float end, float val) {
    return kit::ease::EaseOutExpo(start, end, val);
  }
  static float EaseInOutExpo(float start, float end, float val) {
    return kit::ease::EaseInOutExpo(start, end, val);
  }
  static float EaseInCirc(float start, float end, float val) {
    return kit::ease::EaseInCirc(start, end, val);
  }
  static float EaseOutCirc(float start, float end, float val) {
    return kit::ease::EaseOutCirc(start, end, val);
  }
  static float EaseInOutCirc(float start, float end, float val) {
    return kit::ease::EaseInOutCirc(start, end, val);
  }
  static float EaseInBounce(float start, float end, float val) {
    return kit::ease::EaseInBounce(start, end, val);
  }
  static float EaseOutBounce(float start, float end, float val) {
    return kit::ease::EaseOutBounce(start, end, val);
  }
  static float EaseInOutBounce(float start, float end, float val) {
    return kit::ease::EaseInOutBounce(start, end, val);
  }
  // No overshoot is passed here or in EaseInOutBack, so the constant above does not affect them,
  // and both forward the same arguments as their namesakes in QxBase::Util.
  static float EaseInBack(float start, float end, float val) {
    return kit::ease::EaseInBack(start, end, val);
  }
  // TweenPosition picks this one; TweenScale's ease type does not offer it.
  static float EaseOutBack(float start, float end, float val) {
    return kit::ease::EaseOutBack(start, end, val, kBackOvershoot);
  }
  static float EaseInOutBack(float start, float end, float val) {
    return kit::ease::EaseInOutBack(start, end, val);
  }
  static float EaseInElastic(float start, float end, float val) {
    return kit::ease::EaseInElastic(start, end, val);
  }
  static float EaseOutElastic(float start, float end, float val) {
    return kit::ease::EaseOutElastic(start, end, val);
  }
  static float EaseInOutElastic(float start, float end, float val) {
    return kit::ease::EaseInOutElastic(start, end, val);
  }
};
