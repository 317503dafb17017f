/*
 * Checks arithmetic helpers and a two-component vector against values worked out beforehand.
 * Several tests walk a local table and print the inputs of a failing row, while the others call
 * the helper directly. No state passes from one test to the next. The integer cases reach the
 * edges of int, where negation and division overflow.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <stdexcept>
#include <vector>

#include "framework/kit/math_utils.h"
#include "framework/kit/vector2_double.h"
#include "framework/kit/vector2_double_extensions.h"

namespace {

using ca::zepho::DistanceFormat;
using ca::zepho::MathUtils;
using ca::zepho::Vector2Double;
using ca::zepho::Vector2DoubleExtensions;

// The divisor keeps the sign its remainders give it. For 6 / -4, 6 % -4 is 2 and -4 % 2 is 0, so
// dividing by 2 gives 3 / -2. For -6 / 4 the divisor is -2, which gives 3 / -2 as well. The pair 0
// / 0 stays 0 / 0 instead of dividing by zero.
TEST(MathUtilsTest, FractionsReduceByEuclidsSignedDivisor) {
  struct Case {
    int x, y;
    std::array<int, 2> reduced;
  };
  const Case cases[] = {
      {12, 18, {2, 3}},  {6, -4, {3, -2}},      {-6, 4, {3, -2}},
      {0, 0, {0, 0}},    {0, 5, {0, 1}},        {7, 0, {1, 0}},
      {-8, -12, {2, 3}}, {1920, 1080, {16, 9}}, {INT_MIN, INT_MIN, {1, 1}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MathUtils::ReduceFraction(c.x, c.y), c.reduced) << c.x << "/" << c.y;
  }
}

TEST(MathUtilsTest, DivisorsFollowTheDividendsSign) {
  struct Case {
    int a, b, gcd;
  };
  // For INT_MIN and -1 a plain % is undefined behaviour in C++, because the quotient does not fit
  // in an int, yet a divisor of -1 is expected.
  const Case cases[] = {{12, 18, 6}, {6, -4, 2}, {-6, 4, -2}, {9, 0, 9}, {0, 0, 0}, {INT_MIN, -1, -1}};
  for (const auto& c : cases) EXPECT_EQ(MathUtils::SubFraction(c.a, c.b), c.gcd) << c.a << ", " << c.b;
}

TEST(MathUtilsTest, AFractionWhoseQuotientOverflowsIsRefused) {
  // The divisor is -1 here, and INT_MIN / -1 would be 2147483648, one more than INT_MAX.
  EXPECT_THROW(MathUtils::ReduceFraction(INT_MIN, -1), std::overflow_error);
}

TEST(MathUtilsTest, RadiansUseTheSinglePrecisionPi) {
  EXPECT_EQ(MathUtils::ToRadians(180.0), 3.1415927410125732f);
  EXPECT_EQ(MathUtils::ToRadians(90.0), static_cast<float>(90.0 * 3.1415927410125732 / 180.0));
  EXPECT_EQ(MathUtils::ToRadians(0.0), 0.f);
}

TEST(MathUtilsTest, HaversineDistanceInKilometresAndMiles) {
  // On the equator the expected length is radius times angle: 6371 * pi / 2 is about 10007.5 km.
  // The format value 7 must give the kilometre result too. Identical points have a tolerance of 0,
  // so their distance must be exactly zero.
  struct Case {
    Vector2Double a, b;
    DistanceFormat format;
    double expected;
    double tolerance;
  };
  // A quarter of the equator, one degree of longitude on it, and Montreal to Paris.
  const Case cases[] = {
      {{0, 0}, {0, 90}, DistanceFormat::km, 6371 * 3.14159265358979 / 2, 0.01},
      {{0, 0}, {0, 90}, DistanceFormat::mi, 3956 * 3.14159265358979 / 2, 0.01},
      {{0, 0}, {0, 1}, DistanceFormat::km, 111.195, 0.01},
      {{45.5017, -73.5673}, {48.8566, 2.3522}, DistanceFormat::km, 5505.14, 0.1},
      {{10, 20}, {10, 20}, DistanceFormat::km, 0, 0},
      {{0, 0}, {0, 90}, static_cast<DistanceFormat>(7), 6371 * 3.14159265358979 / 2, 0.01},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(MathUtils::DistanceBetweenTwoCoordinate(c.a, c.b, c.format), c.expected, c.tolerance)
        << c.a.ToString() << " to " << c.b.ToString();
  }
}

TEST(MathUtilsTest, ClampKeepsValuesWithinTheBounds) {
  EXPECT_EQ(MathUtils::Clamp(-1.5, 0, 1), 0);
  EXPECT_EQ(MathUtils::Clamp(2.5, 0, 1), 1);
  EXPECT_EQ(MathUtils::Clamp(0.25, 0, 1), 0.25);
}

TEST(Vector2DoubleTest, FormatsLatitudeThenLongitude) {
  EXPECT_EQ(Vector2Double(1.5, -2).ToString(), "1.5 , -2");
  EXPECT_EQ(Vector2Double(0.1, 45.50171234).ToString(), "0.1 , 45.50171234");
  EXPECT_EQ(fmt::format("{}", Vector2Double(-0.25, 3)), "-0.25 , 3");
}

// The operands and results here are exact in binary, so comparing with == is sound.
TEST(Vector2DoubleTest, ArithmeticWorksComponentByComponent) {
  Vector2Double a(1.5, -2), b(0.5, 4);
  EXPECT_EQ(a + b, Vector2Double(2, 2));
  EXPECT_EQ(a - b, Vector2Double(1, -6));
  EXPECT_EQ(a * 2.f, Vector2Double(3, -4));
  EXPECT_EQ(a / 2.f, Vector2Double(0.75, -1));
  // The float factor is widened: 0.1f is not 0.1.
  EXPECT_EQ((Vector2Double(1, 1) * 0.1f)._x(), static_cast<double>(0.1f));
  EXPECT_EQ(a._x(), 1.5);
  EXPECT_EQ(a._y(), -2);
}

TEST(Vector2DoubleTest, SumsAddEverySelectedValueAndRefuseAnEmptySequence) {
  std::vector<Vector2Double> points{{1, 2}, {3, 4}, {-1, 0.5}};
  EXPECT_EQ(Vector2DoubleExtensions::Sum(points), Vector2Double(3, 6.5));

  struct Pin {
    Vector2Double where;
  };
  std::vector<Pin> pins{{{1, 1}}, {{2, -3}}};
  EXPECT_EQ(Vector2DoubleExtensions::Sum(pins, [](const Pin& p) { return p.where; }), Vector2Double(3, -2));

  // An empty input throws instead of giving a zero vector, which could not be told apart from
  // points that cancel out.
  EXPECT_THROW(Vector2DoubleExtensions::Sum(std::vector<Vector2Double>{}), std::invalid_argument);
  EXPECT_THROW(Vector2DoubleExtensions::Sum(std::vector<Pin>{}, [](const Pin& p) { return p.where; }),
               std::invalid_argument);
}

}  // namespace
