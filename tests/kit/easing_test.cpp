/*
 * Checks two sets of easing curves, the static UtilTween functions and the methods of the single
 * Util instance, as plain functions of start, end and progress. A table of expected shapes drives
 * the broad check of UtilTween, and the other tests cover where the sets agree or differ, the
 * exact ends, progress outside 0 to 1 and the choice of a curve by TweenType. No scene or frame
 * loop is needed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kit/Util.h"
#include "kit/UtilTween.h"

namespace {

using QxBase::Define;
using QxBase::Util;

// Because g is measured on the range 0 to 1, the value on another range is start + (end - start) *
// g, and one row serves each range tried.
struct CurveCase {
  const char* name;
  float (*curve)(float, float, float);
  float g[3];  // the curve's shape at progress 0.2, 0.5 and 0.8, worked out independently
};

// Reference shapes computed in double precision from the curve definitions.
const CurveCase kCurves[] = {
    {"Linear", UtilTween::Linear, {0.2000000f, 0.5000000f, 0.8000000f}},
    {"Spring", UtilTween::Spring, {0.5572999f, 1.0510158f, 0.9723576f}},
    {"EaseInQuad", UtilTween::EaseInQuad, {0.0400000f, 0.2500000f, 0.6400000f}},
    {"EaseOutQuad", UtilTween::EaseOutQuad, {0.3600000f, 0.7500000f, 0.9600000f}},
    {"EaseInOutQuad", UtilTween::EaseInOutQuad, {0.0800000f, 0.5000000f, 0.9200000f}},
    {"EaseInCubic", UtilTween::EaseInCubic, {0.0080000f, 0.1250000f, 0.5120000f}},
    {"EaseOutCubic", UtilTween::EaseOutCubic, {0.4880000f, 0.8750000f, 0.9920000f}},
    {"EaseInOutCubic", UtilTween::EaseInOutCubic, {0.0320000f, 0.5000000f, 0.9680000f}},
    {"EaseInQuart", UtilTween::EaseInQuart, {0.0016000f, 0.0625000f, 0.4096000f}},
    {"EaseOutQuart", UtilTween::EaseOutQuart, {0.5904000f, 0.9375000f, 0.9984000f}},
    {"EaseInOutQuart", UtilTween::EaseInOutQuart, {0.0128000f, 0.5000000f, 0.9872000f}},
    {"EaseInQuint", UtilTween::EaseInQuint, {0.0003200f, 0.0312500f, 0.3276800f}},
    {"EaseOutQuint", UtilTween::EaseOutQuint, {0.6723200f, 0.9687500f, 0.9996800f}},
    {"EaseInOutQuint", UtilTween::EaseInOutQuint, {0.0051200f, 0.5000000f, 0.9948800f}},
    {"EaseInSine", UtilTween::EaseInSine, {0.0489435f, 0.2928932f, 0.6909830f}},
    {"EaseOutSine", UtilTween::EaseOutSine, {0.3090170f, 0.7071068f, 0.9510565f}},
    {"EaseInOutSine", UtilTween::EaseInOutSine, {0.0954915f, 0.5000000f, 0.9045085f}},
    {"EaseInExpo", UtilTween::EaseInExpo, {0.0039062f, 0.0312500f, 0.2500000f}},
    {"EaseOutExpo", UtilTween::EaseOutExpo, {0.7500000f, 0.9687500f, 0.9960938f}},
    {"EaseInOutExpo", UtilTween::EaseInOutExpo, {0.0078125f, 0.5000000f, 0.9921875f}},
    {"EaseInCirc", UtilTween::EaseInCirc, {0.0202041f, 0.1339746f, 0.4000000f}},
    {"EaseOutCirc", UtilTween::EaseOutCirc, {0.6000000f, 0.8660254f, 0.9797959f}},
    {"EaseInOutCirc", UtilTween::EaseInOutCirc, {0.0417424f, 0.5000000f, 0.9582576f}},
    {"EaseInBounce", UtilTween::EaseInBounce, {0.0600000f, 0.2343750f, 0.6975000f}},
    {"EaseOutBounce", UtilTween::EaseOutBounce, {0.3025000f, 0.7656250f, 0.9400000f}},
    {"EaseInOutBounce", UtilTween::EaseInOutBounce, {0.1137500f, 0.5000000f, 0.8862500f}},
    {"EaseInBack", UtilTween::EaseInBack, {-0.0464506f, -0.0876975f, 0.2941978f}},
    {"EaseOutBack", UtilTween::EaseOutBack, {0.6418022f, 1.0251975f, 1.0304506f}},
    {"EaseInOutBack", UtilTween::EaseInOutBack, {-0.0925557f, 0.5000000f, 1.0925557f}},
    {"EaseInElastic", UtilTween::EaseInElastic, {-0.0019531f, -0.0156250f, -0.1250000f}},
    {"EaseOutElastic", UtilTween::EaseOutElastic, {1.1250000f, 1.0156250f, 1.0019531f}},
    {"EaseInOutElastic", UtilTween::EaseInOutElastic, {0.0078125f, 0.5000000f, 0.9921875f}},
};

TEST(Easing, EveryCurveHasItsShapeBetweenAnyTwoValues) {
  const float progress[3] = {0.2f, 0.5f, 0.8f};
  for (const CurveCase& c : kCurves) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(c.curve(0, 1, progress[i]), c.g[i], 2e-5f) << c.name << " at " << progress[i];
      // For EaseInQuad at 0.2 this expects 2 + 10 * 0.04 = 2.4. The tolerance is ten times wider
      // because the range is.
      EXPECT_NEAR(c.curve(2, 12, progress[i]), 2 + 10 * c.g[i], 2e-4f) << c.name << " from 2 to 12";
      // A falling range catches a curve that assumes the end lies above the start; EaseInQuad at
      // 0.2 gives 5 - 0.4 = 4.6.
      EXPECT_NEAR(c.curve(5, -5, progress[i]), 5 - 10 * c.g[i], 2e-4f) << c.name << " downward";
    }
    // Near the ends (the expo curves miss them by 2^-10 of the range, as their formula does).
    EXPECT_NEAR(c.curve(3, 7, 0), 3, 4 * 0.001f) << c.name;
    // On a range of 4 that miss is 4 / 1024, about 0.0039, which only just fits the tolerance of
    // 0.004.
    EXPECT_NEAR(c.curve(3, 7, 1), 7, 4 * 0.001f) << c.name;
  }
}

TEST(Easing, TheTwoSetsDifferOnlyInEaseOutBack) {
  EXPECT_FLOAT_EQ(UtilTween::EaseOutBack(0, 1, 0.5f), 1.0251975f);
  // The common back formula gives this value: 0.25 * (2.70158 * -0.5 + 1.70158) + 1 = 1.0876975.
  // The UtilTween curve lies 0.0625 lower at the same progress.
  EXPECT_FLOAT_EQ(Util::m_Instance->EaseOutBack(0, 1, 0.5f), 1.0876975f);
  Util& util = *Util::m_Instance;
  EXPECT_EQ(&util, &*Util::m_Instance) << "one instance for the process";
  // The samples fall in both halves of the in-out curves, and 1.2 checks that the sets also agree
  // past the end.
  for (float t : {0.1f, 0.45f, 0.9f, 1.2f}) {
    EXPECT_FLOAT_EQ(util.EaseInOutElastic(1, 4, t), UtilTween::EaseInOutElastic(1, 4, t));
    EXPECT_FLOAT_EQ(util.EaseInOutBounce(1, 4, t), UtilTween::EaseInOutBounce(1, 4, t));
    EXPECT_FLOAT_EQ(util.Spring(1, 4, t), UtilTween::Spring(1, 4, t));
    EXPECT_FLOAT_EQ(util.EaseInBack(1, 4, t), UtilTween::EaseInBack(1, 4, t));
  }
}

TEST(Easing, ElasticEndsAreExactNotTheFormulasNearValues) {
  // EXPECT_EQ allows no tolerance, so a small remainder like that of the expo curves would fail
  // here. The starts of 5 and -3 show that the start value itself comes back, not zero.
  EXPECT_EQ(UtilTween::EaseInElastic(0, 10, 1), 10.0f);
  EXPECT_EQ(UtilTween::EaseOutElastic(5, 10, 0), 5.0f);
  EXPECT_EQ(UtilTween::EaseInElastic(5, 10, 0), 5.0f);
  EXPECT_EQ(UtilTween::EaseOutElastic(5, 10, 1), 10.0f);
  EXPECT_EQ(UtilTween::EaseInOutElastic(-3, 9, 0), -3.0f);
  EXPECT_EQ(UtilTween::EaseInOutElastic(-3, 9, 1), 9.0f);
}

TEST(Easing, OnlyLinearAndSpringClampTheirProgress) {
  EXPECT_EQ(UtilTween::Linear(0, 4, 1.3f), 4.0f);
  EXPECT_EQ(UtilTween::Linear(0, 4, -0.5f), 0.0f);
  EXPECT_FLOAT_EQ(UtilTween::Spring(0, 4, 1.7f), 4.0f);
  // Progress runs on past the end: (1.1 - 1) cubed is 0.001, added to 1. A caller that must not
  // overshoot has to clamp progress itself.
  EXPECT_FLOAT_EQ(UtilTween::EaseOutCubic(0, 1, 1.1f), 1.001f);
  EXPECT_FLOAT_EQ(UtilTween::EaseInQuad(0, 1, 1.5f), 2.25f);
  // Squaring loses the sign, so a progress of -1 lands on the end value.
  EXPECT_FLOAT_EQ(UtilTween::EaseInQuad(0, 1, -1.0f), 1.0f);
}

TEST(Easing, TweenTypesNameTheUtilCurves) {
  const Util& util = *Util::m_Instance;
  // This type ignores progress and returns the end value, even at 0.1.
  EXPECT_EQ(util.Evaluate(Define::TweenType::immediate, 2, 9, 0.1f), 9.0f);
  EXPECT_EQ(util.Evaluate(Define::TweenType::linear, 0, 10, 0.3f), util.Linear(0, 10, 0.3f));
  EXPECT_EQ(util.Evaluate(Define::TweenType::easeInQuad, 0, 10, 0.3f), util.EaseInQuad(0, 10, 0.3f));
  // This is the value of Util's own curve, which tells it apart from UtilTween's 1.0251975.
  EXPECT_EQ(util.Evaluate(Define::TweenType::easeOutBack, 0, 1, 0.5f), 1.0876975f);
  EXPECT_EQ(util.Evaluate(Define::TweenType::easeInOutElastic, 0, 1, 0.3f),
            util.EaseInOutElastic(0, 1, 0.3f));
  // 33 is one past the last curve checked here, and it yields an empty result instead of a default
  // curve.
  EXPECT_FALSE(util.Evaluate(Define::TweenType(33), 0, 1, 0.5f).has_value());
  // The numeric values are pinned, so inserting or reordering enumerators ahead of these fails the
  // test.
  EXPECT_EQ(int(Define::TweenType::easeInOutElastic), 32);
  EXPECT_EQ(int(Define::Edge::Bottom), 4096);
  EXPECT_EQ(int(QxBase::DRAW::COLOR::GREEN), 8);
}

}  // namespace
