/*
 * Checks the maths types against worked values: scalar helpers, vectors, quaternions, matrices,
 * colours, rectangles, random numbers and their text form. Most tests run a table of cases, with
 * the input added to the failure message by SCOPED_TRACE. Vector equality allows tiny differences,
 * which lets computed results be compared directly with EXPECT_EQ; the scalar checks choose
 * between exact and tolerant comparison. The random tests share one global generator, so each of
 * them seeds or resets it before drawing.
 */
#include "platform/engine/maths.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// ---- Mathf ----

struct SmoothDampFrame {
  float value;
  float velocity;
};

// The starting state and settings of one run; the length of frames decides how many times
// SmoothDamp is called.
struct SmoothDampCase {
  const char* name;
  float current;
  float target;
  float velocity;
  float smoothTime;
  float maxSpeed;
  float deltaTime;
  std::vector<SmoothDampFrame> frames;
};

// Expected frames worked out step by step in single precision from the damping formula.
TEST(MathfTest, SmoothDampFollowsTheSpringFrameByFrame) {
  // The speed-limited run behaves as if the target were only maxSpeed * smoothTime = 1 * 0.3 away:
  // its first value, 0.0063154, is 0.3 times the free spring's 0.0210512. In the overshoot case a
  // velocity of 5 would carry 0.99 past 1 within the frame, so the value stops at the target with
  // velocity 0. The paused case has a deltaTime of 0, and a NaN velocity would fail because NaN
  // equals nothing.
  const std::vector<SmoothDampCase> cases = {
      {"free spring",
       0.0f,
       1.0f,
       0.0f,
       0.3f,
       Mathf::Infinity,
       1.0f / 30.0f,
       {{0.021051228f, 1.1866045f},
        {0.0733399391f, 1.900841f},
        {0.143597066f, 2.283741f},
        {0.222598076f, 2.43890786f},
        {0.304078758f, 2.44182873f}}},
      {"speed limited",
       0.0f,
       10.0f,
       0.0f,
       0.3f,
       1.0f,
       1.0f / 30.0f,
       {{0.00631538033f, 0.35598138f}, {0.0221349597f, 0.577746153f}, {0.0438753366f, 0.715898395f}}},
      {"overshoot lands on the target and stops", 0.99f, 1.0f, 5.0f, 0.3f, Mathf::Infinity, 1.0f / 30.0f,
       {{1.0f, 0.0f}}},
      {"paused frame at the target keeps a finite velocity", 1.0f, 1.0f, 0.0f, 0.3f, Mathf::Infinity, 0.0f,
       {{1.0f, 0.0f}, {1.0f, 0.0f}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    float current = c.current;
    float velocity = c.velocity;
    for (size_t i = 0; i < c.frames.size(); ++i) {
      SCOPED_TRACE(i);
      // SmoothDamp updates velocity in place, and both numbers feed the next call, so a small
      // error in one frame carries into the following ones.
      current = Mathf::SmoothDamp(current, c.target, velocity, c.smoothTime, c.maxSpeed, c.deltaTime);
      // These comparisons are exact. Even reordering the arithmetic inside SmoothDamp can change
      // the last bit and fail here.
      EXPECT_EQ(current, c.frames[i].value);
      EXPECT_EQ(velocity, c.frames[i].velocity);
    }
  }
}

TEST(MathfTest, SmoothDampNeverPassesTheTargetFromEitherSide) {
  for (float start : {-3.0f, 3.0f}) {
    float current = start;
    float velocity = 0;
    // 200 frames of 1/30 s are about 6.7 s, many times the smooth time of 0.1 s, so the value has
    // settled by the end.
    for (int frame = 0; frame < 200; ++frame) {
      current = Mathf::SmoothDamp(current, 0.0f, velocity, 0.1f, Mathf::Infinity, 1.0f / 30.0f);
      if (start < 0) {
        ASSERT_LE(current, 0.0f);
      } else {
        ASSERT_GE(current, 0.0f);
      }
    }
    EXPECT_NEAR(current, 0.0f, 1e-4f);
  }
}

TEST(MathfTest, RoundingSendsHalvesToTheEvenNeighbour) {
  // 2.5 and 3.5 together tell the rule apart from rounding halves up, which would give 3 and 4
  // instead of 2 and 4. The negative rows show that floor goes down, not towards zero: -2.5 gives
  // -3.
  const struct {
    float in;
    int round, floor, ceil;
  } cases[] = {
      {2.5f, 2, 2, 3}, {3.5f, 4, 3, 4}, {0.5f, 0, 0, 1}, {-2.5f, -2, -3, -2}, {-0.6f, -1, -1, 0}, {1.2f, 1, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Mathf::RoundToInt(c.in), c.round);
    EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor);
    EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil);
  }
}

TEST(MathfTest, Approximately) {
  const struct {
    float a, b;
    bool expected;
  } cases[] = {
      {1.0f, 1.0f + 5e-7f, true},     // within a millionth of the larger value
      {1.0f, 1.0f + 2e-6f, false},
      {1000.0f, 1000.0005f, true},    // the tolerance grows with the magnitude
      {0.0f, 1e-44f, true},           // a few denormals apart still counts as equal
      {0.0f, 1e-30f, false},
      {-1.0f, 1.0f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected);
    // The tolerance comes from the larger of the two values, so swapping them must not change the
    // answer.
    EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected);
  }
}

TEST(MathfTest, AnglesAndWrapping) {
  // The short way round is taken: from 350 to 10 is +20 through zero, not -340.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
  // The result is not wrapped: 350 plus half of 20 is 360, not 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
  // Negative input wraps upwards into the range, unlike fmod, which would give -1.
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
  // Up to 3 and then one back down gives 2.
  EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2);
  // Zero counts as positive, so Sign never answers 0 here.
  EXPECT_EQ(Mathf::Sign(0), 1);
  EXPECT_EQ(Mathf::Sign(-0.1f), -1);
  // Equal ends would mean dividing by zero; the answer is defined as 0.
  EXPECT_EQ(Mathf::InverseLerp(2, 2, 5), 0);
  EXPECT_EQ(Mathf::InverseLerp(2, 4, 5), 1);
  EXPECT_EQ(Mathf::Lerp(0, 10, 2), 10);
  EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20);
  EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  // Only 1 is left to go, so a step of 3 stops at the target.
  EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
}

// ---- Vectors ----

TEST(VectorTest, EqualityToleratesOnlyTinyDifferences) {
  // A difference of about 1e-6 counts as equal and one of 1e-4 does not. Many checks further down
  // rely on this tolerance.
  EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
  EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));
  EXPECT_EQ(Vector2(1, 2), Vector2(1.000001f, 2));
  EXPECT_NE(Vector4(0, 0, 0, 0), Vector4(0, 0, 0, 0.0001f));
  EXPECT_NE(Vector2Int(1, 2), Vector2Int(1, 3));
  EXPECT_EQ(Vector2(Vector2Int(3, -4)), Vector2(3, -4));
  EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
  EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
}

TEST(VectorTest, LengthsAndDirections) {
  EXPECT_EQ(Vector3(3, 4, 0).magnitude(), 5);
  EXPECT_EQ(Vector2Int(3, 4).magnitude(), 5);
  EXPECT_EQ(Vector3(0, 0, 2).normalized(), Vector3::forward());
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());  // too short to have a direction
  EXPECT_EQ(Vector3::ClampMagnitude({0, 10, 0}, 2), Vector3(0, 2, 0));
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 4), Vector3(4, 0, 0));
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 4), Vector3(1, 0, 0));
  EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {2, 2, 2}, 1.5f), Vector3(2, 2, 2));
  EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {2, 2, 2}, 1.5f), Vector3(3, 3, 3));
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  // Only the direction of the axis matters: projecting on an up vector of length 5 still gives 3.
  EXPECT_EQ(Vector3::Project({2, 3, 4}, {0, 5, 0}), Vector3(0, 3, 0));
  EXPECT_EQ(Vector3::ProjectOnPlane({2, 3, 4}, {0, 5, 0}), Vector3(2, 0, 4));
  // A zero axis has no direction and a squared length of 0 to divide by, so the result is zero.
  EXPECT_EQ(Vector3::Project({2, 3, 4}, Vector3::zero()), Vector3::zero());
  EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up()), Vector3(1, 1, 0));
}

TEST(VectorTest, AnglesAreInDegreesWithTheExpectedSign) {
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward(), Vector3::right()), 90);
  // A zero vector has no direction; the angle is then 0 rather than NaN.
  EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::right()), 0);
  // Turning from forward to right is clockwise seen from above, which is positive about up.
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90);
  // In two dimensions the anticlockwise turn, from right to up, is the positive one.
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90);
}

TEST(VectorTest, IndexingChecksItsBounds) {
  Vector3 v(1, 2, 3);
  v[2] = 7;
  EXPECT_EQ(v.z, 7);
  EXPECT_THROW(v[3], std::out_of_range);
  // The index is signed, so values below zero must be caught as well as those past the end.
  EXPECT_THROW(Vector2()[-1], std::out_of_range);
  EXPECT_THROW(Vector2Int()[2], std::out_of_range);
  EXPECT_EQ(Vector4(1, 2, 3, 4)[3], 4);
}

// ---- Quaternion ----

TEST(QuaternionTest, EulerRotatesAboutZThenXThenY) {
  // The first four rows turn about a single axis and fix the sign of each; the last two combine
  // axes to fix the order.
  const struct {
    Vector3 euler;
    Vector3 in;
    Vector3 out;
  } cases[] = {
      {{0, 90, 0}, Vector3::forward(), Vector3::right()},
      {{90, 0, 0}, Vector3::forward(), Vector3::down()},
      {{0, 0, 90}, Vector3::right(), Vector3::up()},
      {{0, 180, 0}, Vector3::forward(), Vector3::back()},
      // z first: up becomes left, then y turns left into forward.
      {{0, 90, 90}, Vector3::up(), Vector3::forward()},
      // x first here: forward becomes down, which y leaves alone.
      {{90, 90, 0}, Vector3::forward(), Vector3::down()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} * {}", c.euler, c.in));
    EXPECT_EQ(Quaternion::Euler(c.euler) * c.in, c.out);
  }
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
  // Input outside 0..360 comes back wrapped: -30 as 330, -170 as 190 and 720.5 as 0.5. In the last
  // row x is 90, so z is taken from y, 30 - 20 = 10, and z itself becomes 0.
  const struct {
    Vector3 in;
    Vector3 expected;  // in 0..360
  } cases[] = {
      {{10, 20, 30}, {10, 20, 30}},
      {{-30, 45, 200}, {330, 45, 200}},
      {{0, 0, 0}, {0, 0, 0}},
      {{80, -170, 5}, {80, 190, 5}},
      {{0, 720.5f, 0}, {0, 0.5f, 0}},
      // Straight down: y and z share an axis, so z folds into y.
      {{90, 30, 0}, {90, 30, 0}},
      {{90, 30, 20}, {90, 10, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{}", c.in));
    const Quaternion q = Quaternion::Euler(c.in);
    const Vector3 e = q.eulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0);
      EXPECT_LT(e[i], 360);
      // Comparing through DeltaAngle keeps a result such as 359.999 close to an expected 0.
      EXPECT_NEAR(Mathf::DeltaAngle(e[i], c.expected[i]), 0, 2e-3f) << "axis " << i << " gave " << e[i];
    }
    // Angles wrapped into 0..360 may give -q, the same rotation.
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(e), q), 1e-2f);
  }
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUpUp) {
  const Vector3 forwards[] = {Vector3::right(), {1, 1, 0}, Vector3::back(), {0.3f, -0.2f, 0.9f}};
  for (const Vector3& f : forwards) {
    SCOPED_TRACE(fmt::format("{}", f));
    const Quaternion q = Quaternion::LookRotation(f);
    EXPECT_EQ(q * Vector3::forward(), f.normalized());
    // The cross product is shorter than the operands when f is not level, hence the normalising.
    EXPECT_EQ(q * Vector3::right(), Vector3::Cross(Vector3::up(), f).normalized());
    EXPECT_GT((q * Vector3::up()).y, 0);
  }
  // Without a direction to look in, no rotation is made.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
  // Up parallel to forward still faces the requested way.
  EXPECT_EQ(Quaternion::LookRotation(Vector3::down()) * Vector3::forward(), Vector3::down());
  EXPECT_EQ(Quaternion::LookRotation(Vector3::forward(), Vector3::right()) * Vector3::up(), Vector3::right());
}

TEST(QuaternionTest, InterpolationAndComposition) {
  const Quaternion a = Quaternion::identity();
  const Quaternion b = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Angle(a, b), 90, 1e-3f);
  EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
  // The fraction is clamped to 1, so 2 ends at b and does not turn further.
  EXPECT_EQ(Quaternion::Slerp(a, b, 2), b);
  EXPECT_EQ(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30)), 30, 1e-3f);
  // The two are 90 degrees apart, so a step of 120 stops at b.
  EXPECT_EQ(Quaternion::RotateTowards(a, b, 120), b);
  EXPECT_EQ(b * Quaternion::Inverse(b), Quaternion::identity());
  // The axis need not have unit length; (0, 5, 0) works like up.
  EXPECT_EQ(Quaternion::AngleAxis(90, {0, 5, 0}), b);
  // Every sign flipped is the same rotation, though not an equal quaternion.
  EXPECT_EQ(Quaternion::Angle(Quaternion(-b.x, -b.y, -b.z, -b.w), b), 0);
  EXPECT_NE(Quaternion(-b.x, -b.y, -b.z, -b.w), b);
  // Products apply from right to left: the y turn takes forward to right, then the z turn takes
  // right to up.
  EXPECT_EQ(Quaternion::Euler(0, 0, 90) * Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::up());
  EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity());
}

TEST(QuaternionTest, FromToRotation) {
  const struct {
    Vector3 from, to;
  } cases[] = {
      {Vector3::up(), Vector3::forward()},
      {{1, 2, 3}, {-2, 0.5f, 1}},
      {Vector3::up(), Vector3::down()},  // opposite: any half turn will do
      {Vector3::right(), Vector3::left()},
      {Vector3::forward(), {0, 0, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} -> {}", c.from, c.to));
    // Rotations keep length, so both sides are normalised before comparing. Opposite vectors have
    // a zero cross product and thus give no axis by themselves, which is why two rows cover them.
    EXPECT_EQ(Quaternion::FromToRotation(c.from, c.to) * c.from.normalized(), c.to.normalized());
  }
}

// ---- Matrix4x4 ----

TEST(MatrixTest, TrsInverseRoundTrips) {
  const Vector3 position(1, -2, 3);
  const Quaternion rotation = Quaternion::Euler(30, 60, -15);
  const Vector3 scale(2, 0.5f, 3);
  const Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
  const Matrix4x4 inv = m.inverse();
  EXPECT_EQ(m * inv, Matrix4x4::identity());
  EXPECT_EQ(inv * m, Matrix4x4::identity());

  const Vector3 points[] = {Vector3::zero(), {1, 1, 1}, {-4, 2.5f, 7}};
  for (const Vector3& p : points) {
    SCOPED_TRACE(fmt::format("{}", p));
    // The same transform worked out by hand, in the order the matrix must apply it: scale, rotate,
    // then move.
    const Vector3 world = rotation * Vector3::Scale(p, scale) + position;
    EXPECT_EQ(m.MultiplyPoint3x4(p), world);
    EXPECT_EQ(m.MultiplyPoint(p), world);
    EXPECT_EQ(inv.MultiplyPoint3x4(world), p);
    // Directions ignore the translation, so position is left out.
    EXPECT_EQ(m.MultiplyVector(p), rotation * Vector3::Scale(p, scale));
  }
  EXPECT_EQ(m.GetColumn(3), Vector4(1, -2, 3, 1));
  EXPECT_EQ(m.GetRow(3), Vector4(0, 0, 0, 1));
  EXPECT_EQ(m.transpose().GetColumn(3), m.GetRow(3));
  EXPECT_EQ(m.m03(), 1);
  EXPECT_EQ(m(1, 3), -2);
  // Elements are stored column by column: 14 = 3 * 4 + 2 is column 3, row 2, the z of the
  // position.
  EXPECT_EQ(m[14], 3);
  // The product of the scales, 2 * 0.5 * 3 = 3; rotation and translation do not change it.
  EXPECT_NEAR(m.determinant(), 3, 1e-4f);
}

TEST(MatrixTest, SingularMatrixInvertsToZero) {
  const Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
  // Scaling y by 0 cannot be undone. The result is the zero matrix, not an exception, so callers
  // have to check for it themselves.
  EXPECT_EQ(flat.inverse(), Matrix4x4::zero());
  EXPECT_THROW(flat[16], std::out_of_range);
  EXPECT_THROW(flat(0, 4), std::out_of_range);
}

TEST(MatrixTest, MultiplyPointDividesByW) {
  Matrix4x4 m = Matrix4x4::identity();
  m.m33() = 2;
  // The bottom row gives w = 2, so the point is halved. MultiplyPoint3x4 ignores that row and
  // returns it unchanged.
  EXPECT_EQ(m.MultiplyPoint({2, 4, 6}), Vector3(1, 2, 3));
  EXPECT_EQ(m.MultiplyPoint3x4({2, 4, 6}), Vector3(2, 4, 6));
}

// ---- Colours ----

TEST(ColorTest, ToColor32ClampsAndRoundsHalvesToEven) {
  // Channels are clamped to 0..1 and then scaled by 255: 0.25 gives 63.75, which rounds to 64, and
  // 0.75 gives 191.25, which rounds to 191.
  const struct {
    Color in;
    Color32 out;
  } cases[] = {
      {{1, 0.5f, 0, 1}, {255, 128, 0, 255}},  // 127.5 goes to the even 128
      {{-0.2f, 1.7f, 0.25f, 0.75f}, {0, 255, 64, 191}},
      {Color(), {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{}", c.in));
    EXPECT_EQ(Color32(c.in), c.out);
  }
  EXPECT_EQ(Color(Color32(255, 0, 51, 255)), Color(1, 0, 0.2f, 1));
  EXPECT_FLOAT_EQ(Color(Color32(0, 0, 0, 128)).a, 128 / 255.0f);
}

TEST(ColorTest, ConstantsAndArithmetic) {
  EXPECT_EQ(Color(), Color::clear());
  EXPECT_EQ(Color(0.2f, 0.4f, 0.6f).a, 1);
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3), Color::white());
  // Scaling by a number affects alpha too, unlike a tint of the colour alone.
  EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
  // Alpha is added and subtracted like the other channels: 1 + 1 - 1 = 1.
  EXPECT_EQ(Color::red() + Color::green() - Color::black(), Color(1, 1, 0, 1));
  EXPECT_EQ(Color::yellow() * Color::red(), Color::red());
}

// ---- Rect ----

TEST(RectTest, ContainsIncludesMinimumEdgesOnly) {
  // The last two numbers are width and height, so the rectangle spans x from 10 to 40 and y from
  // 20 to 60. The points on x = 40 and y = 60 are outside, so adjoining rectangles never both
  // claim a shared edge.
  const Rect r(10, 20, 30, 40);
  const struct {
    Vector2 point;
    bool inside;
  } cases[] = {
      {{10, 20}, true},   {{25, 40}, true},  {{39.99f, 59.99f}, true}, {{40, 30}, false},
      {{20, 60}, false},  {{9.99f, 30}, false}, {{20, 19.99f}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{}", c.point));
    EXPECT_EQ(r.Contains(c.point), c.inside);
  }
  EXPECT_EQ(r.center(), Vector2(25, 40));
  EXPECT_EQ(r.max(), Vector2(40, 60));
  EXPECT_EQ(Rect::MinMaxRect(10, 20, 40, 60), r);
}

TEST(RectTest, Overlaps) {
  const Rect r(0, 0, 10, 10);
  EXPECT_TRUE(r.Overlaps({5, 5, 10, 10}));
  EXPECT_FALSE(r.Overlaps({10, 0, 5, 5}));  // sharing an edge only
  // A width of -10 runs from x = 15 back to 5. Without the extra argument such a rectangle does
  // not overlap; with true its edges are put in order first, and 5..15 does.
  EXPECT_FALSE(r.Overlaps({15, 5, -10, 2}));
  EXPECT_TRUE(r.Overlaps({15, 5, -10, 2}, true));
}

// ---- Random ----

TEST(RandomTest, SameSeedSameSequenceOnEveryMachine) {
  Random::InitState(42);
  std::vector<int> first;
  for (int i = 0; i < 8; ++i) first.push_back(Random::Range(-50, 50));
  // Pinned: the generator is integer-only, so these are the values on every platform.
  EXPECT_EQ(first, (std::vector<int>{33, 12, 45, -3, 44, -18, -15, -34}));

  Random::InitState(42);
  EXPECT_FLOAT_EQ(Random::value(), 7195 / 8388607.0f);
  // Saved after one draw, so restoring it must replay the second value rather than the first.
  const Random::State saved = Random::state();
  const float next = Random::value();
  Random::SetState(saved);
  EXPECT_EQ(Random::value(), next);

  Random::InitState(43);
  std::vector<int> other;
  for (int i = 0; i < 8; ++i) other.push_back(Random::Range(-50, 50));
  EXPECT_NE(first, other);

  Random::ResetForTests();
  const float a = Random::value();
  Random::ResetForTests();
  EXPECT_EQ(Random::value(), a);
}

TEST(RandomTest, RangesStayWithinTheirBounds) {
  Random::ResetForTests();
  std::set<int> seen;
  // The fixed starting state makes these draws repeatable, so a failure here can be reproduced.
  for (int i = 0; i < 3000; ++i) {
    // For integers the upper bound is excluded; the float version below allows both ends.
    const int n = Random::Range(0, 3);
    ASSERT_GE(n, 0);
    ASSERT_LT(n, 3);
    seen.insert(n);
    // The span is 4294967295, more than an int can hold, so the width must be computed in a wider
    // or unsigned type.
    const int wide = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);
    const float f = Random::Range(-2.0f, 3.0f);
    ASSERT_GE(f, -2.0f);
    ASSERT_LE(f, 3.0f);
    // Float bounds may be given in either order.
    const float reversed = Random::Range(3.0f, -2.0f);
    ASSERT_GE(reversed, -2.0f);
    ASSERT_LE(reversed, 3.0f);
    const float v = Random::value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    // The small allowance covers rounding, which can push a point on the edge just past 1.
    ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f + 1e-6f);
    ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
    ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-6f);
    const Quaternion q = Random::rotation();
    // The dot product with itself is the squared length, which must be 1 for a rotation.
    ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
  // With the upper bound excluded, no integer lies between equal bounds; the bound itself is
  // returned.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(Random::Range(7.0f, 7.0f), 7.0f);
}

// ---- Text ----

TEST(MathsFormatTest, TwoDecimals) {
  // Float components are rounded to two decimals, so 0.006 prints as 0.01, while integer types
  // print without any.
  EXPECT_EQ(fmt::format("{}", Vector2(1, 2)), "(1.00, 2.00)");
  EXPECT_EQ(fmt::format("{}", Vector3(1, -2.345f, 0.006f)), "(1.00, -2.35, 0.01)");
  EXPECT_EQ(fmt::format("{}", Vector2Int(3, -4)), "(3, -4)");
  EXPECT_EQ(fmt::format("{}", Quaternion::identity()), "(0.00, 0.00, 0.00, 1.00)");
  EXPECT_EQ(fmt::format("{}", Color(1, 0.5f, 0, 1)), "(1.00, 0.50, 0.00, 1.00)");
  EXPECT_EQ(fmt::format("{}", Color32(255, 128, 0, 255)), "(255, 128, 0, 255)");
  EXPECT_EQ(fmt::format("{}", Rect(1, 2, 3, 4)), "(x:1.00, y:2.00, width:3.00, height:4.00)");
}

}  // namespace
}  // namespace engine
