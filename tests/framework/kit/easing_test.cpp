/*
 * Compares easing curves with a table of known values and checks their end points and their
 * scaling. Each curve takes the elapsed time, the start value, the change and the duration, so it
 * runs from b to b + c. The first two tests loop over the same table, so a row added there gets
 * the inside check and the end point checks at once.
 */
#include "framework/kit/easing.h"

#include <gtest/gtest.h>

namespace {

using ca::zepho::Easing;
using EaseFunction = float (*)(float, float, float, float);

// One row of the table. The curve is a plain function pointer, which works because the Easing
// methods are static and share one signature.
struct EaseCase {
  // Printed when a check fails, since the loops otherwise hide which curve it was.
  const char* name;
  EaseFunction ease;
  float t;
  float expected;  // at b = 1, c = 2, d = 1
};

// One value inside each curve, worked out independently in double precision. The in-out
// forms of Back and Elastic use the scaled constants (overshoot x 1.525, period x 1.5).
const EaseCase kCases[] = {
    {"Linear", &Easing::Linear, 0.3f, 1.6000000f},
    {"QuadEaseIn", &Easing::QuadEaseIn, 0.3f, 1.1800000f},
    {"QuadEaseOut", &Easing::QuadEaseOut, 0.3f, 2.0200000f},
    {"QuadEaseInOut", &Easing::QuadEaseInOut, 0.7f, 2.6400000f},
    {"QuadEaseOutIn", &Easing::QuadEaseOutIn, 0.3f, 1.8400000f},
    {"CubicEaseIn", &Easing::CubicEaseIn, 0.3f, 1.0540000f},
    {"CubicEaseOut", &Easing::CubicEaseOut, 0.3f, 2.3140000f},
    {"CubicEaseInOut", &Easing::CubicEaseInOut, 0.7f, 2.7840000f},
    {"CubicEaseOutIn", &Easing::CubicEaseOutIn, 0.7f, 2.0640000f},
    {"QuartEaseIn", &Easing::QuartEaseIn, 0.3f, 1.0162000f},
    {"QuartEaseOut", &Easing::QuartEaseOut, 0.3f, 2.5198000f},
    {"QuartEaseInOut", &Easing::QuartEaseInOut, 0.7f, 2.8704000f},
    {"QuartEaseOutIn", &Easing::QuartEaseOutIn, 0.7f, 2.0256000f},
    {"QuintEaseIn", &Easing::QuintEaseIn, 0.3f, 1.0048600f},
    {"QuintEaseOut", &Easing::QuintEaseOut, 0.3f, 2.6638600f},
    {"QuintEaseInOut", &Easing::QuintEaseInOut, 0.7f, 2.9222400f},
    {"QuintEaseOutIn", &Easing::QuintEaseOutIn, 0.7f, 2.0102400f},
    {"SineEaseIn", &Easing::SineEaseIn, 0.3f, 1.2179870f},
    {"SineEaseOut", &Easing::SineEaseOut, 0.3f, 1.9079810f},
    {"SineEaseInOut", &Easing::SineEaseInOut, 0.7f, 2.5877853f},
    {"SineEaseOutIn", &Easing::SineEaseOutIn, 0.3f, 1.8090170f},
    {"ExpoEaseIn", &Easing::ExpoEaseIn, 0.3f, 1.0156250f},
    {"ExpoEaseOut", &Easing::ExpoEaseOut, 0.3f, 2.7500000f},
    {"ExpoEaseInOut", &Easing::ExpoEaseInOut, 0.7f, 2.9375000f},
    {"ExpoEaseOutIn", &Easing::ExpoEaseOutIn, 0.7f, 2.0156250f},
    {"CircEaseIn", &Easing::CircEaseIn, 0.3f, 1.0921216f},
    {"CircEaseOut", &Easing::CircEaseOut, 0.3f, 2.4282857f},
    {"CircEaseInOut", &Easing::CircEaseInOut, 0.7f, 2.8000000f},
    {"CircEaseOutIn", &Easing::CircEaseOutIn, 0.7f, 2.0834849f},
    {"ElasticEaseIn", &Easing::ElasticEaseIn, 0.3f, 0.9921875f},
    {"ElasticEaseOut", &Easing::ElasticEaseOut, 0.3f, 2.7500000f},
    {"ElasticEaseInOut", &Easing::ElasticEaseInOut, 0.7f, 2.9521222f},
    {"ElasticEaseOutIn", &Easing::ElasticEaseOutIn, 0.7f, 2.0156250f},
    {"BounceEaseIn", &Easing::BounceEaseIn, 0.3f, 1.1387500f},
    {"BounceEaseOut", &Easing::BounceEaseOut, 0.3f, 2.3612500f},
    {"BounceEaseInOut", &Easing::BounceEaseInOut, 0.7f, 2.9100000f},
    {"BounceEaseOutIn", &Easing::BounceEaseOutIn, 0.7f, 2.2275000f},
    {"BackEaseIn", &Easing::BackEaseIn, 0.3f, 0.8396009f},
    {"BackEaseOut", &Easing::BackEaseOut, 0.3f, 2.8142645f},
    {"BackEaseInOut", &Easing::BackEaseInOut, 0.7f, 3.1576670f},
    {"BackEaseOutIn", &Easing::BackEaseOutIn, 0.7f, 1.9006483f},
};

// With b = 1, c = 2 and d = 1, QuadEaseIn at 0.3 is 1 + 2 x 0.09 = 1.18. Two-part curves sampled
// at 0.7 test the second half: QuadEaseInOut gives 1 + 2 x (1 - 2 x 0.09) = 2.64. Back and Elastic
// may leave the range from 1 to 3, as 0.84 and 3.16 show.
TEST(EasingTest, EachCurveGivesItsValueInside) {
  for (const auto& c : kCases) EXPECT_NEAR(c.ease(c.t, 1, 2, 1), c.expected, 2e-5f) << c.name;
}

// The ends have to be met closely. The plain exponential 2^(10(t - 1)) is still 2^-10 at t = 0,
// which with a change of 2 would be about 0.002 off and fail the tolerance.
TEST(EasingTest, EveryCurveStartsAtTheStartAndEndsAtTheEnd) {
  for (const auto& c : kCases) {
    EXPECT_NEAR(c.ease(0, 1, 2, 1), 1, 1e-5f) << c.name;
    EXPECT_NEAR(c.ease(1, 1, 2, 1), 3, 1e-5f) << c.name;
    // Over a longer duration and a negative change as well.
    EXPECT_NEAR(c.ease(0, 10, -4, 2.5f), 10, 1e-5f) << c.name;
    // 10 + (-4) = 6 at t = d = 2.5. A curve that forgot to divide the time by the duration would
    // miss it.
    EXPECT_NEAR(c.ease(2.5f, 10, -4, 2.5f), 6, 1e-5f) << c.name;
  }
}

// Values that are easy to work out by hand: half of the time gives 8 x 0.5^3 = 1 for the cubic and
// 32 x 0.5^5 = 1 for the quintic curve.
TEST(EasingTest, TheCurvesTheAppAnimatesWithScaleWithTheDuration) {
  EXPECT_FLOAT_EQ(Easing::Linear(1.5f, 0, 10, 3), 5);
  EXPECT_FLOAT_EQ(Easing::CubicEaseIn(1, 0, 8, 2), 1);
  EXPECT_FLOAT_EQ(Easing::QuintEaseIn(1, 0, 32, 2), 1);
  // A quarter of the way gives 4 x 2 x 0.25^2 = 0.5. The next line mirrors it at three quarters, 4
  // - 0.5 = 3.5, so both halves of the curve are used.
  EXPECT_FLOAT_EQ(Easing::QuadEaseInOut(0.5f, 0, 4, 2), 0.5f);
  EXPECT_FLOAT_EQ(Easing::QuadEaseInOut(1.5f, 0, 4, 2), 3.5f);
}

}  // namespace
