/*
 * Checks the values that AnimationCurve yields between its keys, at them and beyond them, for the
 * ready-made shapes and for keys given by hand.
 */
#include "engine/anim/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::AnimationCurve;

TEST(AnimationCurve, EaseOutRisesFastThenSettlesOnItsEnd) {
  const AnimationCurve curve = AnimationCurve::EaseOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.0f);
  // Halfway in time the curve has covered 1 - 0.5 * 0.5 = 0.75 of its rise.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.75f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);
  float last = 0.0f;
  for (int i = 1; i <= 100; ++i) {
    const float v = curve.Evaluate(i / 100.0f);
    EXPECT_GE(v, last) << i;
    last = v;
  }
}

TEST(AnimationCurve, HoldsItsEndValuesOutsideItsKeys) {
  const AnimationCurve curve = AnimationCurve::Linear(1, 10, 3, 30);
  EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 20.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(-5.0f), 10.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(9.0f), 30.0f);
  // A time that is not a number gives the first key's value, and a curve without keys gives 0.
  EXPECT_FLOAT_EQ(curve.Evaluate(std::nanf("")), 10.0f);
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
  EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.5f), 0.5f);
  // Keys given out of order are sorted; two keys at one time do not divide by zero.
  const AnimationCurve steps({{1, 1}, {0, 0}, {1, 5}});
  EXPECT_FLOAT_EQ(steps.Evaluate(0.5f), 0.5f);
  // Only a finite result is required here, not which of the two values, 1 or 5, wins.
  EXPECT_TRUE(std::isfinite(steps.Evaluate(1.0f)));
}

}  // namespace
