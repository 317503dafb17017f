/*
 * Implements the engine's scalar, vector, quaternion, matrix, colour, rectangle and random-number
 * maths. The vector types share templates at the top, and their members only forward to them.
 * Quaternions turn points through a 3x3 matrix, which also feeds the 4x4 transforms. Degenerate
 * input mostly gives a fixed result, such as a zero vector or the identity, and callers here test
 * for that. All functions are free of state except the random ones, which advance one generator
 * shared by the whole program.
 */
#include "platform/engine/maths.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// Below this length a vector has no usable direction.
constexpr float kNormalizeEpsilon = 1e-5f;
// Squared-length products below this make an angle meaningless.
constexpr float kAngleEpsilonSqr = 1e-15f;
// Two unit quaternions with a dot product above 1 - this are the same rotation.
constexpr float kQuaternionDotEpsilon = 1e-6f;

// The algorithms below are the same for every float vector type; V provides the
// arithmetic operators, Dot and sqrMagnitude.
template <class V>
float MagnitudeOf(const V& v) {
  return std::sqrt(v.sqrMagnitude());
}

template <class V>
V NormalizedOf(const V& v) {
  const float mag = MagnitudeOf(v);
  // A vector too short to have a direction gives V{}; the quaternion builders below recognise it
  // by its zero length.
  return mag > kNormalizeEpsilon ? v / mag : V{};
}

template <class V>
V LerpOf(const V& a, const V& b, float t) {
  // Doesn't limit t; the clamped variants pass it through Clamp01 first.
  return a + (b - a) * t;
}

template <class V>
V MoveTowardsOf(const V& current, const V& target, float maxDistanceDelta) {
  const V diff = target - current;
  const float sqrDist = diff.sqrMagnitude();
  // Distances are compared squared, so the root is taken just when a step is needed. Arriving
  // returns the target itself, which stops the value from hovering around it. A negative step
  // never arrives and moves away from the target.
  if (sqrDist == 0 || (maxDistanceDelta >= 0 && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + diff / std::sqrt(sqrDist) * maxDistanceDelta;
}

template <class V>
V ClampMagnitudeOf(const V& v, float maxLength) {
  // (3, 4) limited to 2 has 25 > 4, so it becomes (0.6, 0.8) * 2 = (1.2, 1.6). Shorter vectors
  // pass through unchanged.
  if (v.sqrMagnitude() > maxLength * maxLength) return NormalizedOf(v) * maxLength;
  return v;
}

template <class V>
float AngleOf(const V& from, const V& to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < kAngleEpsilonSqr) return 0;
  // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
  const float cosine = std::clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * Mathf::Rad2Deg;
}

template <class V>
V ProjectOf(const V& v, const V& onNormal) {
  const float sqrMag = onNormal.sqrMagnitude();
  if (sqrMag < Mathf::Epsilon) return V{};
  // Dividing by the squared length means onNormal needn't be a unit vector: (2, 3, 0) on (4, 0, 0)
  // gives 8 / 16 = 0.5 and so (2, 0, 0).
  return onNormal * (V::Dot(v, onNormal) / sqrMag);
}

template <class V>
V ReflectOf(const V& direction, const V& normal) {
  // The normal must have unit length. (1, -1) against (0, 1) has a dot product of -1 and comes out
  // as (1, 1).
  return direction - normal * (2 * V::Dot(normal, direction));
}

// Being noreturn, it lets the index operators end on this call without a return value.
[[noreturn]] void ThrowBadIndex(const char* type) {
  throw std::out_of_range(std::string("Invalid ") + type + " index!");
}

}  // namespace

// ---- Mathf ----

float Mathf::Clamp(float value, float min, float max) {
  // NaN fails both comparisons and passes through unchanged.
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

int Mathf::Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float Mathf::InverseLerp(float a, float b, float value) {
  // Also works on a falling range: from 10 to 0 the value 7 gives -3 / -10 = 0.3. An empty range
  // gives 0 instead of a division by zero.
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// Takes the shorter way round and doesn't wrap the result: from 350 towards 10 the difference is
// 20, so a step of 15 gives 365. Once within reach it returns the target as passed in, here 10 and
// not 370.
float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

bool Mathf::Approximately(float a, float b) {
  // The tolerance grows with the larger value, so 1000000 and 1000000.5 count as equal. The fixed
  // Epsilon term takes over near zero, where a relative tolerance would vanish.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}

// Zero counts as positive, so the result is never 0; MoveTowards and the signed angles rely on
// getting a usable factor.
float Mathf::Sign(float f) { return f >= 0 ? 1.0f : -1.0f; }

// Floor rather than a remainder keeps negative input in range: -30 over 360 gives -30 + 360 = 330.
// The clamp catches results that rounding puts just outside.
float Mathf::Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float Mathf::PingPong(float t, float length) {
  // One full cycle is there and back, hence twice the length. For t = 7 and length 5, Repeat gives
  // 7 and the result is 5 - 2 = 3.
  t = Repeat(t, length * 2);
  return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
  // Brings the difference into 0 to 360 first, then turns the far half negative: from 10 to 350 is
  // 340, which becomes -20. Exactly half a turn stays +180.
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

// The result isn't wrapped: halfway from 350 to 10 is 360.
float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // The curve 3t² - 2t³ is flat at both ends; t = 0.25 becomes 0.15625.
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

// The start-up progress bar follows this frame by frame: keep the operations and their
// order as they are (single precision throughout, no fused multiply-add).
float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  // The lower bound keeps omega finite, at 20000 at most.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // A rational approximation of e^-x that stays between 0 and 1 for any x from 0 up.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  const float originalTo = target;
  const float maxChange = maxSpeed * smoothTime;
  // Limits speed by limiting the distance still to cover. The target is moved to match, so
  // originalTo keeps the real one for the overshoot test.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // The two comparisons agree when the output has reached or passed the real target, whether
  // coming from below or from above; it then stops exactly there.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    // A paused frame (no time step) that lands on the target would otherwise divide 0 by 0
    // and leave a NaN velocity that poisons every later frame.
    currentVelocity = deltaTime != 0 ? (output - originalTo) / deltaTime : 0.0f;
  }
  return output;
}

// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
float Mathf::Round(float f) { return std::nearbyint(f); }
int Mathf::RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
float Mathf::Floor(float f) { return std::floor(f); }
// The floor has to come before the cast, which cuts towards zero: -1.5 must give -2 and not -1.
int Mathf::FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
float Mathf::Ceil(float f) { return std::ceil(f); }
int Mathf::CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }

float Mathf::Abs(float f) { return std::fabs(f); }
int Mathf::Abs(int value) { return value < 0 ? -value : value; }
float Mathf::Min(float a, float b) { return a < b ? a : b; }
// std::min needs at least one element, so an empty list is answered with 0 here.
float Mathf::Min(std::initializer_list<float> values) { return values.size() == 0 ? 0.0f : std::min(values); }
int Mathf::Min(int a, int b) { return a < b ? a : b; }
float Mathf::Max(float a, float b) { return a > b ? a : b; }
float Mathf::Max(std::initializer_list<float> values) { return values.size() == 0 ? 0.0f : std::max(values); }
int Mathf::Max(int a, int b) { return a > b ? a : b; }

float Mathf::Sqrt(float f) { return std::sqrt(f); }
float Mathf::Pow(float f, float p) { return std::pow(f, p); }
float Mathf::Exp(float power) { return std::exp(power); }
float Mathf::Log(float f) { return std::log(f); }
float Mathf::Log(float f, float base) { return std::log(f) / std::log(base); }
float Mathf::Log10(float f) { return std::log10(f); }
float Mathf::Sin(float f) { return std::sin(f); }
float Mathf::Cos(float f) { return std::cos(f); }
float Mathf::Tan(float f) { return std::tan(f); }
float Mathf::Asin(float f) { return std::asin(f); }
float Mathf::Acos(float f) { return std::acos(f); }
float Mathf::Atan(float f) { return std::atan(f); }
float Mathf::Atan2(float y, float x) { return std::atan2(y, x); }

// ---- Vector2Int ----

int& Vector2Int::operator[](int index) {
  if (index == 0) return x;
  if (index == 1) return y;
  ThrowBadIndex("Vector2Int");
}

// Shares the bounds check of the writable version; the cast is harmless because the value is only
// read. The other types do the same.
int Vector2Int::operator[](int index) const { return const_cast<Vector2Int&>(*this)[index]; }

float Vector2Int::magnitude() const {
  // Squared in double because int would overflow: 50000 * 50000 is already past its range.
  return static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
}

float Vector2Int::Distance(Vector2Int a, Vector2Int b) { return (a - b).magnitude(); }
Vector2Int Vector2Int::Min(Vector2Int a, Vector2Int b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vector2Int Vector2Int::Max(Vector2Int a, Vector2Int b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
Vector2Int Vector2Int::RoundToInt(const Vector2& v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
Vector2Int Vector2Int::FloorToInt(const Vector2& v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
Vector2Int Vector2Int::CeilToInt(const Vector2& v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }

// ---- Vector2 ----

float& Vector2::operator[](int index) {
  if (index == 0) return x;
  if (index == 1) return y;
  ThrowBadIndex("Vector2");
}

float Vector2::operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

float Vector2::magnitude() const { return MagnitudeOf(*this); }
Vector2 Vector2::normalized() const { return NormalizedOf(*this); }
float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpOf(a, b, Mathf::Clamp01(t)); }
Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) { return LerpOf(a, b, t); }
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  return MoveTowardsOf(current, target, maxDistanceDelta);
}
Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) { return ClampMagnitudeOf(v, maxLength); }
float Vector2::Angle(Vector2 from, Vector2 to) { return AngleOf(from, to); }
float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  // The sign comes from the 2D cross product, so turning from x towards y is positive: (1, 0) to
  // (0, 1) gives +90, the reverse -90.
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}
Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) { return ReflectOf(direction, normal); }
Vector2 Vector2::Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vector2 Vector2::Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

// ---- Vector3 ----

float& Vector3::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: ThrowBadIndex("Vector3");
  }
}

float Vector3::operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

float Vector3::magnitude() const { return MagnitudeOf(*this); }
Vector3 Vector3::normalized() const { return NormalizedOf(*this); }
float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpOf(a, b, Mathf::Clamp01(t)); }
Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) { return LerpOf(a, b, t); }
Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  return MoveTowardsOf(current, target, maxDistanceDelta);
}
Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) { return ClampMagnitudeOf(v, maxLength); }
float Vector3::Angle(Vector3 from, Vector3 to) { return AngleOf(from, to); }
float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  // Positive when the turn is counted along the axis. If the cross product is zero, as for
  // opposite vectors, Sign gives +1 and the result is +180.
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}
Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) { return ProjectOf(v, onNormal); }
// With a normal too short to project on, Project gives zero and v comes back unchanged.
Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) { return ReflectOf(direction, normal); }
Vector3 Vector3::Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vector3 Vector3::Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

// ---- Vector4 ----

float& Vector4::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: ThrowBadIndex("Vector4");
  }
}

float Vector4::operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

float Vector4::magnitude() const { return MagnitudeOf(*this); }
Vector4 Vector4::normalized() const { return NormalizedOf(*this); }
float Vector4::Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) { return LerpOf(a, b, Mathf::Clamp01(t)); }
Vector4 Vector4::LerpUnclamped(Vector4 a, Vector4 b, float t) { return LerpOf(a, b, t); }
Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
  return MoveTowardsOf(current, target, maxDistanceDelta);
}
Vector4 Vector4::Project(Vector4 v, Vector4 onNormal) { return ProjectOf(v, onNormal); }
Vector4 Vector4::Min(Vector4 a, Vector4 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}
Vector4 Vector4::Max(Vector4 a, Vector4 b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

// ---- Quaternion ----

namespace {

// The rotation part of q as a row-major 3x3 matrix r[row][column].
struct Rotation3 {
  float r[3][3];
};

// Expects a unit quaternion and doesn't normalise it. For the identity all the products are 0 and
// the identity matrix remains.
Rotation3 RotationOf(Quaternion q) {
  const float x2 = q.x * 2, y2 = q.y * 2, z2 = q.z * 2;
  const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  return {{{1 - (yy + zz), xy - wz, xz + wy}, {xy + wz, 1 - (xx + zz), yz - wx}, {xz - wy, yz + wx, 1 - (xx + yy)}}};
}

// The quaternion of an orthonormal rotation matrix with the given columns.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
  // The names are m<row><column>; each basis vector fills one column.
  const float m00 = right.x, m01 = up.x, m02 = forward.x;
  const float m10 = right.y, m11 = up.y, m12 = forward.y;
  const float m20 = right.z, m21 = up.z, m22 = forward.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // Divide by the largest of the four candidates to stay away from cancellation.
  if (trace > 0) {
    // Here s is 4w, because the trace of a rotation is 4w² - 1. The identity has trace 3, so s = 4
    // and w = 1. In the other branches s is four times x, y or z in the same way.
    const float s = std::sqrt(trace + 1) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, s / 4};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1 + m00 - m11 - m22) * 2;
    q = {s / 4, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1 + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, s / 4, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1 + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, s / 4, (m10 - m01) / s};
  }
  return Quaternion::Normalize(q);
}

// Wraps degrees into [0, 360).
float WrapDegrees(double degrees) {
  // fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360.0;
  const float f = static_cast<float>(d);
  // A tiny negative angle ends just under 360 in double but rounds to 360 as a float, outside the
  // promised range.
  return f >= 360.0f ? 0.0f : f;
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  const float hx = xDeg * Mathf::Deg2Rad * 0.5f;
  const float hy = yDeg * Mathf::Deg2Rad * 0.5f;
  const float hz = zDeg * Mathf::Deg2Rad * 0.5f;
  const Quaternion qx(std::sin(hx), 0, 0, std::cos(hx));
  const Quaternion qy(0, std::sin(hy), 0, std::cos(hy));
  const Quaternion qz(0, 0, std::sin(hz), std::cos(hz));
  // The rightmost factor acts first: z, then x, then y. eulerAngles takes the same order apart, so
  // the two have to change together.
  return qy * qx * qz;
}

Quaternion Quaternion::Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Vector3 Quaternion::eulerAngles() const {
  // Worked in double: near the poles the single-precision terms lose too much to round trip.
  const double qx = x, qy = y, qz = z, qw = w;
  const double norm = qx * qx + qy * qy + qz * qz + qw * qw;
  if (norm == 0) return Vector3::zero();
  // Dividing by the squared length lets a quaternion that isn't quite of unit length still give
  // correct angles.
  const double s = 2.0 / norm;
  // Elements of the rotation matrix R = Ry * Rx * Rz.
  const double r02 = s * (qx * qz + qw * qy);
  const double r12 = s * (qy * qz - qw * qx);
  const double r22 = 1 - s * (qx * qx + qy * qy);
  const double r10 = s * (qx * qy + qw * qz);
  const double r11 = 1 - s * (qx * qx + qz * qz);
  const double r00 = 1 - s * (qy * qy + qz * qz);
  const double r20 = s * (qx * qz - qw * qy);
  // In this order r12 is -sin x, so x comes straight from it. The clamp keeps rounding from taking
  // asin out of its domain.
  const double sinX = std::clamp(-r12, -1.0, 1.0);
  double ax, ay, az;
  // The terms used for y and z all carry a factor cos x; close to a quarter turn that factor
  // vanishes and atan2 would see just noise.
  if (std::fabs(sinX) < 0.9999995) {
    ax = std::asin(sinX);
    ay = std::atan2(r02, r22);
    az = std::atan2(r10, r11);
  } else {
    // Looking straight up or down: y and z turn about the same axis, so z is taken as 0.
    ax = sinX > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
    ay = std::atan2(-r20, r00);
    az = 0;
  }
  constexpr double toDeg = 180.0 / std::numbers::pi;
  return {WrapDegrees(ax * toDeg), WrapDegrees(ay * toDeg), WrapDegrees(az * toDeg)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 n = axis.normalized();
  // An axis without direction gives no rotation, whatever the angle.
  if (n.sqrMagnitude() == 0) return identity();
  // Quaternions store half the angle: 180 degrees about y gives sin 90 = 1 and so (0, 1, 0, 0).
  const float half = degrees * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
  const Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0) return identity();
  const Vector3 right = Vector3::Cross(upwards, f).normalized();
  // With upwards along the view direction, or zero, there is no sideways axis, so the shortest
  // turn from the forward axis is used.
  if (right.sqrMagnitude() == 0) return FromToRotation(Vector3::forward(), f);
  // Up is computed again from the other two, because upwards need not be perpendicular to forward
  // while FromBasis needs an orthonormal set.
  return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 f = from.normalized();
  const Vector3 t = to.normalized();
  if (f.sqrMagnitude() == 0 || t.sqrMagnitude() == 0) return identity();
  const float d = Vector3::Dot(f, t);
  if (d >= 1 - kQuaternionDotEpsilon) return identity();
  // Both the cross product and 1 + d shrink to zero here, so the general formula at the end would
  // have nothing left to normalise.
  if (d <= -1 + kQuaternionDotEpsilon) {
    // Opposite directions: half a turn about any axis perpendicular to `from`.
    Vector3 axis = Vector3::Cross(Vector3::right(), f);
    // The first choice fails when `from` itself lies along the right axis; up is then
    // perpendicular to it.
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), f);
    axis = axis.normalized();
    return {axis.x, axis.y, axis.z, 0};
  }
  // The half-way quaternion: (axis * sin θ, 1 + cos θ) normalised is the rotation by θ.
  const Vector3 c = Vector3::Cross(f, t);
  return Normalize({c.x, c.y, c.z, 1 + d});
}

Quaternion Quaternion::Inverse(Quaternion q) {
  const float n = Dot(q, q);
  if (n == 0) return q;
  // The conjugate divided by the squared length, so it also inverts quaternions that aren't of
  // unit length.
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped; the result lies
  // between 0 and 180.
  const float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
  return dot > 1 - kQuaternionDotEpsilon ? 0.0f : std::acos(dot) * 2 * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float cosine = Dot(a, b);
  if (cosine < 0) {
    // Negating b keeps its rotation but makes the path take the shorter way round.
    b = {-b.x, -b.y, -b.z, -b.w};
    cosine = -cosine;
  }
  float wa, wb;
  if (cosine > 0.9995f) {
    // Nearly the same rotation: sin θ is too small to divide by.
    wa = 1 - t;
    wb = t;
  } else {
    const float theta = std::acos(cosine);
    const float sinTheta = std::sin(theta);
    // The weights give constant turning speed; at t = 0 they are 1 and 0, at t = 1 they are 0 and
    // 1.
    wa = std::sin((1 - t) * theta) / sinTheta;
    wb = std::sin(t * theta) / sinTheta;
  }
  return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

// Blends linearly on the shorter side and normalises, which is cheaper than Slerp but doesn't turn
// at an even speed.
Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  const float u = 1 - t;
  return Normalize({a.x * u + b.x * t, a.y * u + b.y * t, a.z * u + b.z * t, a.w * u + b.w * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0) return to;
  // Turns the step into a fraction of the way: 30 degrees out of 90 gives t = 1/3, and a step
  // larger than the angle stops at `to`.
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(Quaternion q) {
  const float mag = std::sqrt(Dot(q, q));
  // A quaternion of almost no length has no rotation to recover, so the identity stands in and the
  // division is avoided.
  if (mag < Mathf::Epsilon) return identity();
  return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

// The product applies b first and then a, so the order of the factors matters.
Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion rotation, Vector3 point) {
  // Goes through RotationOf, so the rotation must be of unit length or the point is distorted.
  const Rotation3 m = RotationOf(rotation);
  return {m.r[0][0] * point.x + m.r[0][1] * point.y + m.r[0][2] * point.z,
          m.r[1][0] * point.x + m.r[1][1] * point.y + m.r[1][2] * point.z,
          m.r[2][0] * point.x + m.r[2][1] * point.y + m.r[2][2] * point.z};
}

// Meant for unit quaternions. The sign counts here, unlike in Angle: q and -q compare unequal.
bool operator==(Quaternion a, Quaternion b) { return Quaternion::Dot(a, b) > 1 - kQuaternionDotEpsilon; }

// ---- Matrix4x4 ----

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  const Rotation3 m = RotationOf(rotation);
  Matrix4x4 out;
  for (int row = 0; row < 3; ++row) {
    // Scaling the columns means a point is scaled first, then rotated, then moved by the last
    // column.
    out(row, 0) = m.r[row][0] * scale.x;
    out(row, 1) = m.r[row][1] * scale.y;
    out(row, 2) = m.r[row][2] * scale.z;
  }
  out.SetColumn(3, {position.x, position.y, position.z, 1});
  return out;
}

float& Matrix4x4::operator[](int index) {
  if (index < 0 || index >= 16) ThrowBadIndex("matrix");
  return _m[index];
}

float Matrix4x4::operator[](int index) const { return const_cast<Matrix4x4&>(*this)[index]; }

float& Matrix4x4::operator()(int row, int column) {
  if (row < 0 || row > 3 || column < 0 || column > 3) ThrowBadIndex("matrix");
  // Storage runs column by column, so row 1 of column 3 is element 13.
  return _m[row + 4 * column];
}

float Matrix4x4::operator()(int row, int column) const { return const_cast<Matrix4x4&>(*this)(row, column); }

Vector4 Matrix4x4::GetColumn(int index) const {
  return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const {
  return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
  for (int row = 0; row < 4; ++row) (*this)(row, index) = column[row];
}

void Matrix4x4::SetRow(int index, Vector4 row) {
  for (int column = 0; column < 4; ++column) (*this)(index, column) = row[column];
}

namespace {

// The determinant of m without one row and one column, in double.
double Minor(const float* m, int skipRow, int skipColumn) {
  int rows[3], columns[3];
  // Collects the three row and column numbers that remain: skipping row 1 leaves 0, 2 and 3.
  for (int i = 0, r = 0, c = 0; i < 4; ++i) {
    if (i != skipRow) rows[r++] = i;
    if (i != skipColumn) columns[c++] = i;
  }
  const auto at = [&](int i, int j) { return static_cast<double>(m[rows[i] + 4 * columns[j]]); };
  return at(0, 0) * (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) -
         at(0, 1) * (at(1, 0) * at(2, 2) - at(1, 2) * at(2, 0)) +
         at(0, 2) * (at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0));
}

// Fills the adjugate (transposed cofactors, column-major) and gives the determinant; double
// precision keeps the inverse of a typical transform exact to float.
double Adjugate(const float* m, double* adj) {
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      const double sign = (row + column) % 2 == 0 ? 1.0 : -1.0;
      // Row and column are swapped in the call to Minor, which is what transposes the cofactors.
      adj[row + 4 * column] = sign * Minor(m, column, row);
    }
  }
  double det = 0;
  // Expands along the first row: m[4 * column] is its element, and adj[column] is that element's
  // cofactor because of the transposition.
  for (int column = 0; column < 4; ++column) det += static_cast<double>(m[4 * column]) * adj[column];
  return det;
}

}  // namespace

float Matrix4x4::determinant() const {
  double adj[16];
  return static_cast<float>(Adjugate(_m, adj));
}

Matrix4x4 Matrix4x4::inverse() const {
  double adj[16];
  const double det = Adjugate(_m, adj);
  Matrix4x4 out;
  // A matrix without an inverse gives a default-constructed one instead of infinities or NaN, so
  // callers who must know have to check the determinant.
  if (det == 0 || !std::isfinite(det)) return out;
  for (int i = 0; i < 16; ++i) out._m[i] = static_cast<float>(adj[i] / det);
  return out;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 out;
  for (int row = 0; row < 4; ++row) out.SetColumn(row, GetRow(row));
  return out;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
  const Vector4 v = *this * Vector4(point.x, point.y, point.z, 1);
  // The division by w makes this right for projections too. MultiplyPoint3x4 skips it and suits
  // matrices whose bottom row is 0, 0, 0, 1.
  return Vector3(v) / v.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const {
  return MultiplyVector(point) + Vector3(m03(), m13(), m23());
}

// Leaves out the translation column, as wanted for directions and offsets.
Vector3 Matrix4x4::MultiplyVector(Vector3 vector) const {
  return {m00() * vector.x + m01() * vector.y + m02() * vector.z,
          m10() * vector.x + m11() * vector.y + m12() * vector.z,
          m20() * vector.x + m21() * vector.y + m22() * vector.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 out;
  // Each column of the product is a applied to that column of b, so the product acts on a vector
  // with b first.
  for (int column = 0; column < 4; ++column) out.SetColumn(column, a * b.GetColumn(column));
  return out;
}

Vector4 operator*(const Matrix4x4& m, Vector4 v) {
  return {Vector4::Dot(m.GetRow(0), v), Vector4::Dot(m.GetRow(1), v), Vector4::Dot(m.GetRow(2), v),
          Vector4::Dot(m.GetRow(3), v)};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int column = 0; column < 4; ++column) {
    if (!(a.GetColumn(column) == b.GetColumn(column))) return false;
  }
  return true;
}

// ---- Colours ----

float& Color::operator[](int index) {
  switch (index) {
    case 0: return r;
    case 1: return g;
    case 2: return b;
    case 3: return a;
    default: ThrowBadIndex("Color");
  }
}

float Color::operator[](int index) const { return const_cast<Color&>(*this)[index]; }

Color Color::Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
// Passes through Vector4 to use the shared template; alpha is blended like the other channels.
Color Color::LerpUnclamped(Color a, Color b, float t) { return Color(LerpOf(Vector4(a), Vector4(b), t)); }

namespace {
std::uint8_t ToByte(float channel) {
  // nearbyint under the default rounding mode sends halves to the even neighbour.
  return static_cast<std::uint8_t>(std::nearbyint(Mathf::Clamp01(channel) * 255.0f));
}
}  // namespace

// Channels outside 0 to 1 are clamped, so 1.5 becomes 255. 0.5 gives 127.5, which rounds to the
// even 128.
Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32::operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

// ---- Rect ----

bool Rect::Contains(Vector2 point) const {
  // Lower edges belong to the rectangle and upper ones don't, so a point on the border between two
  // neighbours is in just one of them.
  return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
}

namespace {
Rect Positive(const Rect& r) {
  Rect out = r;
  if (out.width < 0) {
    // Moves the corner so the same area has positive size: x = 10 with width -4 becomes x = 6 with
    // width 4.
    out.x += out.width;
    out.width = -out.width;
  }
  if (out.height < 0) {
    out.y += out.height;
    out.height = -out.height;
  }
  return out;
}
}  // namespace

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
  const Rect p = allowInverse ? Positive(*this) : *this;
  const Rect q = allowInverse ? Positive(other) : other;
  // The comparisons are strict, so rectangles that merely share an edge don't overlap.
  return q.xMax() > p.xMin() && q.xMin() < p.xMax() && q.yMax() > p.yMin() && q.yMin() < p.yMax();
}

// ---- Random ----

namespace {

// Marsaglia's xorshift128: tiny, fast and bit-for-bit the same everywhere.
Random::State SeededState(std::uint32_t seed) {
  // Spread the seed over the four words with the Mersenne Twister's initialisation
  // multiplier, so nearby seeds start far apart and the state is never all zero.
  Random::State s;
  s.s0 = seed;
  // The arithmetic wraps at 32 bits. The added 1 covers seed 0, which gives 0, 1, 1812433254 and
  // so on; an all-zero state would produce zeros for ever.
  s.s1 = s.s0 * 1812433253u + 1u;
  s.s2 = s.s1 * 1812433253u + 1u;
  s.s3 = s.s2 * 1812433253u + 1u;
  return s;
}

constexpr std::uint32_t kTestSeed = 0x4B75766Fu;

Random::State& GlobalState() {
  // An unseeded run starts from fresh entropy, as a game's shuffles should.
  static Random::State state = SeededState(std::random_device{}());
  return state;
}

// Shifts the four words along by one and returns the new last one. Each call moves the shared
// state, so an extra draw anywhere changes all the results after it.
std::uint32_t NextBits() {
  Random::State& s = GlobalState();
  std::uint32_t t = s.s0 ^ (s.s0 << 11);
  s.s0 = s.s1;
  s.s1 = s.s2;
  s.s2 = s.s3;
  s.s3 = s.s3 ^ (s.s3 >> 19) ^ (t ^ (t >> 8));
  return s.s3;
}

constexpr float kTwoPi = Mathf::PI * 2;

}  // namespace

void Random::InitState(std::uint32_t seed) { GlobalState() = SeededState(seed); }
// Saving this and handing it to SetState later replays the same sequence of draws.
Random::State Random::state() { return GlobalState(); }
void Random::SetState(State s) { GlobalState() = s; }
// A fixed seed makes every run after this call draw the same numbers.
void Random::ResetForTests() { InitState(kTestSeed); }

float Random::value() {
  // 23 bits over 2^23 - 1 so that both 0 and 1 can come out exactly.
  return static_cast<float>(NextBits() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float min, float max) {
  const float t = value();
  // This form gives min at t = 0 and max at t = 1 exactly, and cannot overflow.
  const float r = min * (1 - t) + max * t;
  // Rounding may leave the range by a hair. The bounds are sorted for the clamp because min may be
  // the larger one.
  return std::clamp(r, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int max) {
  // Max is excluded: Range(1, 4) has a span of 3 and gives 1, 2 or 3. An empty range gives min and
  // uses up no draw.
  if (max <= min) return min;
  // Worked out in 64 bits because the distance between two ints can exceed an int; it still fits
  // 32 unsigned bits.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(static_cast<std::int64_t>(min) + NextBits() % span);
}

Vector2 Random::insideUnitCircle() {
  // sqrt of the radius draw keeps the points uniform over the disc's area.
  const float radius = std::sqrt(value());
  const float angle = value() * kTwoPi;
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::onUnitSphere() {
  // Uniform height and angle give a uniform spread over the sphere (Archimedes).
  const float z = Range(-1.0f, 1.0f);
  const float angle = value() * kTwoPi;
  // The radius of the circle at height z; the max guards the root against a value just below zero.
  const float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

// Volume grows with the cube of the radius, so the cube root spreads the points evenly instead of
// crowding the centre.
Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Quaternion Random::rotation() {
  // Shoemake's uniform rotation from three uniform draws.
  const float u1 = value();
  const float u2 = value() * kTwoPi;
  const float u3 = value() * kTwoPi;
  // The squares of a and b add up to 1, so the four parts already form a unit quaternion;
  // normalising just removes rounding.
  const float a = std::sqrt(1 - u1);
  const float b = std::sqrt(u1);
  return Quaternion::Normalize({a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)});
}

}  // namespace engine
