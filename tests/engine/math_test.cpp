/*
 * Checks the rotation, transform, interpolation, random and noise functions through properties
 * that can be worked out by hand. Rotations are mostly judged by where they turn a known direction
 * and not by their components, because a quaternion and its negation stand for the same rotation.
 * Vectors are compared within a small tolerance to allow for float rounding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math.h"
#include "engine/noise.h"
#include "engine/random.h"
#include "support/world_fixture.h"

namespace {

void ExpectNear(const engine::Vector3& a, const engine::Vector3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST(Maths, EulerRoundTripsAndFollowsTheAxes) {
  // The angles come back within 0 to 360, so 350 must not return as -10. The x angle of 80 stays
  // short of 90, where the other two angles can no longer be told apart.
  for (auto e : {engine::Vector3(10, 20, 30), engine::Vector3(0, 270, 0),
                 engine::Vector3(350, 45, 5), engine::Vector3(80, 0, 0)})
    ExpectNear(engine::EulerAngles(engine::Euler(e)), e);
  ExpectNear(engine::Euler(0, 90, 0) * engine::kForward, engine::kRight);
  ExpectNear(engine::Euler(-90, 0, 0) * engine::kForward, engine::kUp);
}

TEST(Maths, TransformsComposeThroughParents) {
  engine::World world;
  auto parent = world.CreateGameObject("P");
  parent->transform().set_position({10, 0, 0});
  parent->transform().set_eulerAngles({0, 90, 0});
  parent->transform().set_localScale({2, 2, 2});
  auto child = world.CreateGameObject("C", &parent->transform());
  child->transform().set_localPosition({0, 0, 1});
  // The child's (0,0,1) is doubled to (0,0,2), turned by 90 degrees about y to (2,0,0), then moved
  // by the parent's (10,0,0).
  ExpectNear(child->transform().position(), {12, 0, 0});
  ExpectNear(child->transform().forward(), engine::kRight);
  ExpectNear(parent->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});
  // Detaching keeps the place in the world, so the parent's scale of 2 passes into the child's own
  // scale.
  child->transform().SetParent(nullptr);
  ExpectNear(child->transform().position(), {12, 0, 0});
  ExpectNear(child->transform().localScale(), {2, 2, 2});
}

TEST(Maths, RandomIsSeededAndInRange) {
  engine::Random a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    const int v = a.Range(0, 10);
    EXPECT_EQ(v, b.Range(0, 10));
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 10);
    const float f = a.Range(-1.0f, 1.0f);
    // The second generator must draw as often as the first, or the next round's integers would no
    // longer match.
    b.Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
  // The upper bound is excluded for integers, which leaves this range empty; it gives back its
  // lower bound.
  EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(Maths, PerlinNoiseStaysInZeroToOneAndIsSmooth) {
  float prev = engine::PerlinNoise(0.0f, 0.3f);
  for (int i = 1; i < 2000; ++i) {
    const float v = engine::PerlinNoise(i * 0.01f, 0.3f);
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
    EXPECT_LT(std::abs(v - prev), 0.05f);
    prev = v;
  }
  // Gradient noise is zero at whole coordinates, which is the middle of the zero-to-one range.
  EXPECT_FLOAT_EQ(engine::PerlinNoise(3.0f, 4.0f), 0.5f);
}

TEST(Maths, FromToRotationTurnsOneDirectionOntoAnother) {
  using engine::Vector3;
  struct Case {
    Vector3 from, to;
  };
  // The inputs need not have unit length. Opposite directions are the hard case: their cross
  // product is zero and gives no axis, so one must be chosen or the result would be NaN.
  for (const Case& c : {Case{{0, 1, 0}, {0, 0, 1}}, Case{{0, 1, 0}, {0.3f, 0.9f, 0.1f}},
                        Case{{0, 2, 0}, {0, 5, 0}}, Case{{1, 0, 0}, {-1, 0, 0}},
                        // a truck on its roof over flat ground, and the same along z
                        Case{{0, -1, 0}, {0, 1, 0}}, Case{{0, 0, 1}, {0, 0, -3}}}) {
    const engine::Quaternion q = engine::FromToRotation(c.from, c.to);
    EXPECT_FALSE(std::isnan(q.w) || std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z));
    ExpectNear(q * engine::Normalized(c.from), engine::Normalized(c.to));
  }
  // A zero vector has no direction to turn from, and the answer is no rotation.
  const engine::Quaternion none = engine::FromToRotation({0, 0, 0}, {0, 1, 0});
  ExpectNear(none * engine::kForward, engine::kForward);
}

TEST(Maths, InterpolationsClampTheirFraction) {
  const engine::Quaternion a = engine::IdentityRotation();
  const engine::Quaternion b = engine::Euler(0, 90, 0);
  ExpectNear(engine::Slerp(a, b, 0.5f) * engine::kForward,
             engine::Euler(0, 45, 0) * engine::kForward);
  // A fraction of 3 counts as 1 and ends at the full 90 degrees instead of turning on to 270.
  ExpectNear(engine::Slerp(a, b, 3.0f) * engine::kForward, engine::kRight);
  ExpectNear(engine::Slerp(a, b, -1.0f) * engine::kForward, engine::kForward);
  // The same rotation written negated is reached the short way.
  ExpectNear(engine::Slerp(a, -b, 0.5f) * engine::kForward,
             engine::Euler(0, 45, 0) * engine::kForward);
  ExpectNear(engine::Lerp(engine::Vector3(0), engine::Vector3(2, 4, 6), 0.5f), {1, 2, 3});
  ExpectNear(engine::Lerp(engine::Vector3(0), engine::Vector3(2, 4, 6), 7.0f), {2, 4, 6});
  ExpectNear(engine::Lerp(engine::Vector3(1), engine::Vector3(2, 4, 6), -1.0f), {1, 1, 1});
}

}  // namespace
