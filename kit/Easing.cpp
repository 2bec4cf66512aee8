/*
 * Turns a progress value into a point between two ends: each function computes a shape factor g
 * from the progress and returns start + (end - start) * g. Nothing is stored between calls, so
 * they can run in any order. The Out forms mostly work on v = t - 1, which runs from -1 to 0 and
 * mirrors the In form; the InOut forms, apart from the sine one, double the progress and switch
 * formula at 0.5, where both halves give 0.5. Only Linear and Spring clamp; the others extrapolate
 * outside 0..1, or give NaN where a square root goes negative.
 */
#include "kit/Easing.h"

#include <algorithm>
#include <cmath>

namespace kit::ease {
namespace {

constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;
// Measured in progress, so the sine makes 1 / 0.3, about 3.3, swings while its argument moves by
// 1.
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticShift = 0.075f;  // a quarter of the period

float Clamp01(float t) {
  return std::clamp(t, 0.0f, 1.0f);
}

// The bounce shape: four parabolas meeting at 1/2.75, 2/2.75 and 2.5/2.75.
float Bounce(float t) {
  // 7.5625 is 2.75 squared, so this parabola reaches exactly 1 at 1/2.75. Each later piece is the
  // same parabola moved to its own centre and raised, so that it is 1 at both of its edges: at
  // 2/2.75 the second gives 7.5625 * 0.1818² + 0.75 = 1. Changing one constant alone opens a jump
  // at a seam.
  if (t < 0.36363637f) return 7.5625f * t * t;
  if (t < 0.72727275f) {
    t -= 0.54545456f;
    return 7.5625f * t * t + 0.75f;
  }
  if (double(t) < 0.9090909090909091) {  // this threshold is compared in double precision
    t -= 0.8181818f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 0.95454544f;
  return 7.5625f * t * t + 0.984375f;
}

float Pow2(float x) {
  return std::pow(2.0f, x);
}

}  // namespace

float Linear(float start, float end, float val) {
  return start + (end - start) * Clamp01(val);
}

float Spring(float start, float end, float val) {
  // The clamp is required here: above 1 the base 1 - c would be negative, and pow with the
  // fractional exponent 2.2 would return NaN.
  const float c = Clamp01(val);
  // The sine term fades out as c nears 1, leaving exactly 1 at the end. On the way g passes the
  // target: c = 0.5 gives about 1.05.
  const float g = (std::sin(c * kPi * (0.2f + 2.5f * c * c * c)) * std::pow(1.0f - c, 2.2f) + c) *
                  (1.0f + 1.2f * (1.0f - c));
  return start + (end - start) * g;
}

float EaseInQuad(float start, float end, float t) {
  return start + (end - start) * t * t;
}
float EaseOutQuad(float start, float end, float t) {
  return start + (end - start) * (-t * (t - 2));
}
float EaseInOutQuad(float start, float end, float t) {
  const float u = 2 * t;
  // Both halves give 0.5 at u = 1; t = 0.75 gives u = 1.5 and g = 0.875.
  const float g = u < 1 ? u * u / 2 : -((u - 1) * (u - 3) - 1) / 2;
  return start + (end - start) * g;
}

float EaseInCubic(float start, float end, float t) {
  return start + (end - start) * t * t * t;
}
float EaseOutCubic(float start, float end, float t) {
  const float v = t - 1;
  return start + (end - start) * (v * v * v + 1);
}
float EaseInOutCubic(float start, float end, float t) {
  const float u = 2 * t;
  float g;
  if (u < 1) {
    g = u * u * u / 2;
  } else {
    // w runs from -1 to 0 over the second half: t = 0.75 gives w = -0.5 and g = (-0.125 + 2) / 2 =
    // 0.9375.
    const float w = u - 2;
    g = (w * w * w + 2) / 2;
  }
  return start + (end - start) * g;
}

float EaseInQuart(float start, float end, float t) {
  return start + (end - start) * t * t * t * t;
}
float EaseOutQuart(float start, float end, float t) {
  const float v = t - 1;
  // An even power loses the sign of v, so the result is negated here, where the cubic and quintic
  // forms just add 1.
  return start + (end - start) * -(v * v * v * v - 1);
}
float EaseInOutQuart(float start, float end, float t) {
  const float u = 2 * t;
  float g;
  if (u < 1) {
    g = u * u * u * u / 2;
  } else {
    const float w = u - 2;
    g = -(w * w * w * w - 2) / 2;
  }
  return start + (end - start) * g;
}

float EaseInQuint(float start, float end, float t) {
  return start + (end - start) * t * t * t * t * t;
}
float EaseOutQuint(float start, float end, float t) {
  const float v = t - 1;
  return start + (end - start) * (v * v * v * v * v + 1);
}
float EaseInOutQuint(float start, float end, float t) {
  const float u = 2 * t;
  float g;
  if (u < 1) {
    g = u * u * u * u * u / 2;
  } else {
    const float w = u - 2;
    g = (w * w * w * w * w + 2) / 2;
  }
  return start + (end - start) * g;
}

float EaseInSine(float start, float end, float t) {
  return start + (end - start) * (1 - std::cos(t * kHalfPi));
}
float EaseOutSine(float start, float end, float t) {
  return start + (end - start) * std::sin(t * kHalfPi);
}
float EaseInOutSine(float start, float end, float t) {
  return start + (end - start) * (-(std::cos(kPi * t) - 1) / 2);
}

float EaseInExpo(float start, float end, float t) {
  // Never quite reaches zero: at t = 0 the factor is 2^-10, about 0.001, so the result starts
  // slightly off start. EaseOutExpo likewise ends about 0.001 of the range short of end.
  return start + (end - start) * Pow2(10 * (t - 1));
}
float EaseOutExpo(float start, float end, float t) {
  return start + (end - start) * (1 - Pow2(-10 * t));
}
float EaseInOutExpo(float start, float end, float t) {
  const float u = 2 * t;
  const float g = u < 1 ? Pow2(10 * (u - 1)) / 2 : (2 - Pow2(-10 * (u - 1))) / 2;
  return start + (end - start) * g;
}

float EaseInCirc(float start, float end, float t) {
  // Needs t within -1..1, otherwise the root is of a negative number and the result is NaN.
  // EaseOutCirc needs t within 0..2 for the same reason.
  return start + (end - start) * (1 - std::sqrt(1 - t * t));
}
float EaseOutCirc(float start, float end, float t) {
  const float v = t - 1;
  return start + (end - start) * std::sqrt(1 - v * v);
}
float EaseInOutCirc(float start, float end, float t) {
  const float u = 2 * t;
  float g;
  if (u < 1) {
    g = -(std::sqrt(1 - u * u) - 1) / 2;
  } else {
    const float w = u - 2;
    g = (std::sqrt(1 - w * w) + 1) / 2;
  }
  return start + (end - start) * g;
}

float EaseOutBounce(float start, float end, float t) {
  return start + (end - start) * Bounce(t);
}
float EaseInBounce(float start, float end, float t) {
  return start + (end - start) * (1 - Bounce(1 - t));
}
float EaseInOutBounce(float start, float end, float t) {
  // Each half plays a whole bounce at double speed and half height: t = 0.25 gives (1 -
  // Bounce(0.5)) / 2, about 0.117.
  const float g = t < 0.5f ? (1 - Bounce(1 - 2 * t)) / 2 : Bounce(2 * t - 1) / 2 + 0.5f;
  return start + (end - start) * g;
}

float EaseInBack(float start, float end, float t) {
  // Negative until t is about 0.63, so the value first moves away from end; t = 0.5 gives about
  // -0.088.
  return start + (end - start) * (t * t * (2.70158f * t - 1.70158f));
}
float EaseOutBack(float start, float end, float t, float overshoot) {
  const float v = t - 1;
  // g is 0 at t = 0 and 1 at t = 1 for any overshoot; an overshoot of 0 leaves the plain cubic
  // ease-out.
  return start + (end - start) * (v * v * ((overshoot + 1) * v + overshoot) + 1);
}
float EaseInOutBack(float start, float end, float t) {
  const float u = 2 * t;
  float g;
  if (u < 1) {
    // The two constants must differ by exactly 1, here and below, for the halves to meet at 0.5.
    g = u * u * (3.5949094f * u - 2.5949094f) / 2;
  } else {
    const float w = u - 2;
    g = (w * w * (3.5949094f * w + 2.5949094f) + 2) / 2;
  }
  return start + (end - start) * g;
}

// The elastic curves return the exact end points at 0 and 1, not the formula's near values.
float EaseInElastic(float start, float end, float t) {
  const float d = end - start;
  if (t == 0) return start;
  if (t == 1) return start + d;
  const float v = t - 1;
  // At v = 0 the shift puts the sine at -1, which makes g = 1.
  return start + d * (-Pow2(10 * v) * std::sin((v - kElasticShift) * kTwoPi / kElasticPeriod));
}
float EaseOutElastic(float start, float end, float t) {
  const float d = end - start;
  if (t == 0) return start;
  if (t == 1) return start + d;
  return start + d * (1 + Pow2(-10 * t) * std::sin((t - kElasticShift) * kTwoPi / kElasticPeriod));
}
float EaseInOutElastic(float start, float end, float t) {
  const float d = end - start;
  const float u = 2 * t;
  if (t == 0) return start;
  if (u == 2) return start + d;
  const float a = u - 1;
  const float angle = (a - kElasticShift) * kTwoPi / kElasticPeriod;
  const float g = u < 1 ? -0.5f * Pow2(10 * a) * std::sin(angle) : 1 + 0.5f * Pow2(-10 * a) * std::sin(angle);
  return start + d * g;
}

}  // namespace kit::ease
