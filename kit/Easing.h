#pragma once
// The easing curves shared by UtilTween and QxBase::Util. Each maps a normalized progress `val` (0 at the
// start, 1 at the end; not clamped unless the curve says so) to start + (end - start) * g(val).
namespace kit::ease {

float Linear(float start, float end, float val);
float Spring(float start, float end, float val);
float EaseInQuad(float start, float end, float val);
float EaseOutQuad(float start, float end, float val);
float EaseInOutQuad(float start, float end, float val);
float EaseInCubic(float start, float end, float val);
float EaseOutCubic(float start, float end, float val);
float EaseInOutCubic(float start, float end, float val);
float EaseInQuart(float start, float end, float val);
float EaseOutQuart(float start, float end, float val);
float EaseInOutQuart(float start, float end, float val);
float EaseInQuint(float start, float end, float val);
float EaseOutQuint(float start, float end, float val);
float EaseInOutQuint(float start, float end, float val);
float EaseInSine(float start, float end, float val);
float EaseOutSine(float start, float end, float val);
float EaseInOutSine(float start, float end, float val);
float EaseInExpo(float start, float end, float val);
float EaseOutExpo(float start, float end, float val);
float EaseInOutExpo(float start, float end, float val);
float EaseInCirc(float start, float end, float val);
float EaseOutCirc(float start, float end, float val);
float EaseInOutCirc(float start, float end, float val);
float EaseInBounce(float start, float end, float val);
float EaseOutBounce(float start, float end, float val);
float EaseInOutBounce(float start, float end, float val);
float EaseInBack(float start, float end, float val);
// The overshoot differs between the two sets: 1.70158 in QxBase::Util, 1.20158 in UtilTween.
float EaseOutBack(float start, float end, float val, float overshoot);
float EaseInOutBack(float start, float end, float val);
float EaseInElastic(float start, float end, float val);
float EaseOutElastic(float start, float end, float val);
float EaseInOutElastic(float start, float end, float val);

}  // namespace kit::ease
