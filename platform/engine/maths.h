#pragma once
// The engine's value maths: vectors, rotations, matrices, colours, rectangles, scalar
// helpers and the seedable random source. Left-handed, Y up, single precision.
//
// The vector types convert implicitly into each other the way game code expects
// (a 3D vector passes where a 2D one is wanted and the reverse), so mixed arithmetic such
// as Vector2 + Vector3 is deliberately ambiguous and does not compile.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace engine {

struct Vector2;
struct Vector3;
struct Vector4;
struct Quaternion;

// Vectors closer than this (squared distance) compare equal.
inline constexpr float kVectorEqualitySqr = 9.99999944e-11f;

class Mathf {
 public:
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // The smallest positive (denormal) float.
  static constexpr float Epsilon = 1.401298e-45f;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  static float Clamp(float value, float min, float max);
  static int Clamp(int value, int min, int max);
  static float Clamp01(float value);
  static float Lerp(float a, float b, float t);
  static float LerpUnclamped(float a, float b, float t);
  // Where value lies between a and b, clamped to 0..1; 0 when a == b.
  static float InverseLerp(float a, float b, float value);
  static float MoveTowards(float current, float target, float maxDelta);
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  static bool Approximately(float a, float b);
  // 1 for zero and positive values, -1 for negative ones.
  static float Sign(float f);
  // t wrapped into 0..length.
  static float Repeat(float t, float length);
  static float PingPong(float t, float length);
  // The shortest signed difference between two angles in degrees, in -180..180.
  static float DeltaAngle(float current, float target);
  static float LerpAngle(float a, float b, float t);
  static float SmoothStep(float from, float to, float t);
  // A critically damped spring towards target; updates currentVelocity. deltaTime is the
  // frame's time step, given by the caller (there is no hidden clock).
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed, float deltaTime);

  // Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
  static float Round(float f);
  static int RoundToInt(float f);
  static float Floor(float f);
  static int FloorToInt(float f);
  static float Ceil(float f);
  static int CeilToInt(float f);

  static float Abs(float f);
  static int Abs(int value);
  static float Min(float a, float b);
  static float Min(std::initializer_list<float> values);
  static int Min(int a, int b);
  static float Max(float a, float b);
  static float Max(std::initializer_list<float> values);
  static int Max(int a, int b);

  static float Sqrt(float f);
  static float Pow(float f, float p);
  static float Exp(float power);
  static float Log(float f);
  static float Log(float f, float base);
  static float Log10(float f);
  static float Sin(float f);
  static float Cos(float f);
  static float Tan(float f);
  static float Asin(float f);
  static float Acos(float f);
  static float Atan(float f);
  static float Atan2(float y, float x);
};

struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int xValue, int yValue) : x(xValue), y(yValue) {}

  static constexpr Vector2Int zero() { return {0, 0}; }
  static constexpr Vector2Int one() { return {1, 1}; }
  static constexpr Vector2Int up() { return {0, 1}; }
  static constexpr Vector2Int down() { return {0, -1}; }
  static constexpr Vector2Int left() { return {-1, 0}; }
  static constexpr Vector2Int right() { return {1, 0}; }

  // Throws std::out_of_range for an index other than 0 or 1.
  int& operator[](int index);
  int operator[](int index) const;

  float magnitude() const;
  constexpr int sqrMagnitude() const { return x * x + y * y; }

  static float Distance(Vector2Int a, Vector2Int b);
  static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2Int Min(Vector2Int a, Vector2Int b);
  static Vector2Int Max(Vector2Int a, Vector2Int b);
  static Vector2Int RoundToInt(const Vector2& v);
  static Vector2Int FloorToInt(const Vector2& v);
  static Vector2Int CeilToInt(const Vector2& v);

  friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
  friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vector2Int operator*(Vector2Int a, int d) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2Int operator*(int d, Vector2Int a) { return {a.x * d, a.y * d}; }
  // Integer division, truncating towards zero.
  friend constexpr Vector2Int operator/(Vector2Int a, int d) { return {a.x / d, a.y / d}; }
  friend constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
  Vector2Int& operator+=(Vector2Int o) { return *this = *this + o; }
  Vector2Int& operator-=(Vector2Int o) { return *this = *this - o; }
};

struct Vector2 {
  float x = 0;
  float y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}
  constexpr Vector2(Vector2Int v) : x(static_cast<float>(v.x)), y(static_cast<float>(v.y)) {}
  // Drops z.
  constexpr Vector2(const Vector3& v);

  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static constexpr Vector2 up() { return {0, 1}; }
  static constexpr Vector2 down() { return {0, -1}; }
  static constexpr Vector2 left() { return {-1, 0}; }
  static constexpr Vector2 right() { return {1, 0}; }

  // Throws std::out_of_range for an index other than 0 or 1.
  float& operator[](int index);
  float operator[](int index) const;

  float magnitude() const;
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  // The unit vector, or zero when the magnitude is at most 1e-5.
  Vector2 normalized() const;
  void Normalize() { *this = normalized(); }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b);
  static Vector2 Lerp(Vector2 a, Vector2 b, float t);
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  static Vector2 ClampMagnitude(Vector2 v, float maxLength);
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
  static float Angle(Vector2 from, Vector2 to);
  // Positive when `to` is counter-clockwise from `from`.
  static float SignedAngle(Vector2 from, Vector2 to);
  static Vector2 Reflect(Vector2 direction, Vector2 normal);
  static Vector2 Min(Vector2 a, Vector2 b);
  static Vector2 Max(Vector2 a, Vector2 b);

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
  friend constexpr bool operator==(Vector2 a, Vector2 b) {
    return (a - b).sqrMagnitude() < kVectorEqualitySqr;
  }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  Vector2& operator*=(float d) { return *this = *this * d; }
  Vector2& operator/=(float d) { return *this = *this / d; }
};

struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float xValue, float yValue, float zValue = 0) : x(xValue), y(yValue), z(zValue) {}
  // z = 0.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
  // Drops w.
  constexpr Vector3(const Vector4& v);

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }

  // Throws std::out_of_range for an index other than 0, 1 or 2.
  float& operator[](int index);
  float operator[](int index) const;

  float magnitude() const;
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  // The unit vector, or zero when the magnitude is at most 1e-5.
  Vector3 normalized() const;
  void Normalize() { *this = normalized(); }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Cross(right, up) == forward in this left-handed frame.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b);
  static Vector3 Lerp(Vector3 a, Vector3 b, float t);
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
  static Vector3 ClampMagnitude(Vector3 v, float maxLength);
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
  static float Angle(Vector3 from, Vector3 to);
  // The unsigned angle, positive when Cross(from, to) points to the same side as axis
  // (forward to right about up is +90).
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  // Zero when onNormal is (nearly) zero.
  static Vector3 Project(Vector3 v, Vector3 onNormal);
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
  static Vector3 Reflect(Vector3 direction, Vector3 normal);
  static Vector3 Min(Vector3 a, Vector3 b);
  static Vector3 Max(Vector3 a, Vector3 b);

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
  friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
  friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
  friend constexpr bool operator==(Vector3 a, Vector3 b) {
    return (a - b).sqrMagnitude() < kVectorEqualitySqr;
  }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  Vector3& operator*=(float d) { return *this = *this * d; }
  Vector3& operator/=(float d) { return *this = *this / d; }
};

struct Vector4 {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;

  constexpr Vector4() = default;
  constexpr Vector4(float xValue, float yValue, float zValue, float wValue = 0)
      : x(xValue), y(yValue), z(zValue), w(wValue) {}
  // w = 0.
  constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0) {}

  static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
  static constexpr Vector4 one() { return {1, 1, 1, 1}; }

  // Throws std::out_of_range for an index outside 0..3.
  float& operator[](int index);
  float operator[](int index) const;

  float magnitude() const;
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  // The unit vector, or zero when the magnitude is at most 1e-5.
  Vector4 normalized() const;
  void Normalize() { *this = normalized(); }

  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Distance(Vector4 a, Vector4 b);
  static Vector4 Lerp(Vector4 a, Vector4 b, float t);
  static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t);
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  static Vector4 Project(Vector4 v, Vector4 onNormal);
  static Vector4 Min(Vector4 a, Vector4 b);
  static Vector4 Max(Vector4 a, Vector4 b);

  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
  friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
  friend constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
  friend constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
  friend constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
  friend constexpr bool operator==(Vector4 a, Vector4 b) {
    return (a - b).sqrMagnitude() < kVectorEqualitySqr;
  }
  Vector4& operator+=(Vector4 o) { return *this = *this + o; }
  Vector4& operator-=(Vector4 o) { return *this = *this - o; }
  Vector4& operator*=(float d) { return *this = *this * d; }
  Vector4& operator/=(float d) { return *this = *this / d; }
};

constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}
constexpr Vector3::Vector3(const Vector4& v) : x(v.x), y(v.y), z(v.z) {}

// A rotation. Default-constructed it is the identity (not the all-zero quaternion, which
// would collapse every vector it rotates).
struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
      : x(xValue), y(yValue), z(zValue), w(wValue) {}

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

  // Degrees; applied about z first, then x, then y.
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 degrees);
  // The Euler angles (degrees, each in 0..360) that Euler() turns back into this rotation.
  Vector3 eulerAngles() const;
  // A rotation of `degrees` about `axis` (normalised here); identity for a zero axis.
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // The rotation whose forward is `forward` and whose up is as close to `upwards` as
  // possible. Identity for a zero forward; when upwards is parallel to forward, the
  // shortest rotation from the forward axis.
  static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
  // The shortest rotation taking the direction `from` to the direction `to`.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);

  static Quaternion Inverse(Quaternion q);
  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Degrees between two rotations, 0..180.
  static float Angle(Quaternion a, Quaternion b);
  // Spherical interpolation along the shorter arc, t clamped to 0..1.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Component-wise interpolation along the shorter arc, normalised; t clamped to 0..1.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
  // The unit quaternion; identity when q is (nearly) zero.
  static Quaternion Normalize(Quaternion q);
  Quaternion normalized() const { return Normalize(*this); }

  // a * b rotates by b first, then by a.
  friend Quaternion operator*(Quaternion a, Quaternion b);
  friend Vector3 operator*(Quaternion rotation, Vector3 point);
  // Equal when the dot product is within 1e-6 of 1. The sign matters: q and -q are the
  // same rotation but do not compare equal (use Angle() for that).
  friend bool operator==(Quaternion a, Quaternion b);
  Quaternion& operator*=(Quaternion o) { return *this = *this * o; }
};

// Column-major 4x4 matrix: element (row, column) lives at index row + 4 * column.
class Matrix4x4 {
 public:
  // All zero.
  constexpr Matrix4x4() = default;
  constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
      : _m{column0.x, column0.y, column0.z, column0.w, column1.x, column1.y, column1.z, column1.w,
           column2.x, column2.y, column2.z, column2.w, column3.x, column3.y, column3.z, column3.w} {}

  static constexpr Matrix4x4 zero() { return {}; }
  static constexpr Matrix4x4 identity() { return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}; }
  // Translation * rotation * scale: scales first, then rotates, then moves.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  static Matrix4x4 Translate(Vector3 v) { return TRS(v, Quaternion::identity(), Vector3::one()); }
  static Matrix4x4 Rotate(Quaternion q) { return TRS(Vector3::zero(), q, Vector3::one()); }
  static Matrix4x4 Scale(Vector3 v) { return TRS(Vector3::zero(), Quaternion::identity(), v); }

  // Column-major index 0..15; throws std::out_of_range outside it.
  float& operator[](int index);
  float operator[](int index) const;
  // Throws std::out_of_range outside 0..3.
  float& operator()(int row, int column);
  float operator()(int row, int column) const;

  // Named elements, mRC = row R, column C.
  float& m00() { return _m[0]; }
  float& m10() { return _m[1]; }
  float& m20() { return _m[2]; }
  float& m30() { return _m[3]; }
  float& m01() { return _m[4]; }
  float& m11() { return _m[5]; }
  float& m21() { return _m[6]; }
  float& m31() { return _m[7]; }
  float& m02() { return _m[8]; }
  float& m12() { return _m[9]; }
  float& m22() { return _m[10]; }
  float& m32() { return _m[11]; }
  float& m03() { return _m[12]; }
  float& m13() { return _m[13]; }
  float& m23() { return _m[14]; }
  float& m33() { return _m[15]; }
  constexpr float m00() const { return _m[0]; }
  constexpr float m10() const { return _m[1]; }
  constexpr float m20() const { return _m[2]; }
  constexpr float m30() const { return _m[3]; }
  constexpr float m01() const { return _m[4]; }
  constexpr float m11() const { return _m[5]; }
  constexpr float m21() const { return _m[6]; }
  constexpr float m31() const { return _m[7]; }
  constexpr float m02() const { return _m[8]; }
  constexpr float m12() const { return _m[9]; }
  constexpr float m22() const { return _m[10]; }
  constexpr float m32() const { return _m[11]; }
  constexpr float m03() const { return _m[12]; }
  constexpr float m13() const { return _m[13]; }
  constexpr float m23() const { return _m[14]; }
  constexpr float m33() const { return _m[15]; }

  Vector4 GetColumn(int index) const;
  Vector4 GetRow(int index) const;
  void SetColumn(int index, Vector4 column);
  void SetRow(int index, Vector4 row);

  float determinant() const;
  // The zero matrix when this one is singular.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;

  // A point with the projective divide by the resulting w.
  Vector3 MultiplyPoint(Vector3 point) const;
  // A point through an affine matrix (the bottom row is ignored).
  Vector3 MultiplyPoint3x4(Vector3 point) const;
  // A direction: rotation and scale only.
  Vector3 MultiplyVector(Vector3 vector) const;

  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
  friend Vector4 operator*(const Matrix4x4& m, Vector4 v);
  // Equal when every column compares equal as a Vector4.
  friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);

 private:
  float _m[16] = {};
};

// Linear colour, channels nominally 0..1 (values outside are kept; only the 8-bit
// conversion clamps).
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}
  explicit constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
  explicit constexpr operator Vector4() const { return {r, g, b, a}; }

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color grey() { return gray(); }
  static constexpr Color cyan() { return {0, 1, 1, 1}; }
  static constexpr Color magenta() { return {1, 0, 1, 1}; }
  // The engine's yellow is slightly warm, not pure (1, 1, 0).
  static constexpr Color yellow() { return {1, 0.921568632f, 0.0156862754f, 1}; }

  // Throws std::out_of_range for an index outside 0..3.
  float& operator[](int index);
  float operator[](int index) const;

  static Color Lerp(Color a, Color b, float t);
  static Color LerpUnclamped(Color a, Color b, float t);

  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
  friend constexpr Color operator*(float d, Color x) { return x * d; }
  friend constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
  // Approximate, like the vectors.
  friend constexpr bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
};

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
      : r(red), g(green), b(blue), a(alpha) {}
  // Each channel clamped to 0..1, times 255, to the nearest byte; halves go to the even
  // neighbour (0.5 -> 128).
  Color32(Color c);
  // Each byte divided by 255.
  operator Color() const;

  friend constexpr bool operator==(Color32 x, Color32 y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  }
};

// An axis-aligned rectangle from (x, y) spanning width and height.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(float xValue, float yValue, float w, float h) : x(xValue), y(yValue), width(w), height(h) {}
  constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static constexpr Rect zero() { return {}; }
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }

  // Inclusive at the minimum edges, exclusive at the maximum ones, so rectangles that tile
  // a plane never both claim a point.
  bool Contains(Vector2 point) const;
  // True when the interiors intersect (touching edges do not overlap). With allowInverse,
  // negative widths and heights are first turned into their positive equivalents.
  bool Overlaps(const Rect& other, bool allowInverse = false) const;

  friend constexpr bool operator==(const Rect& p, const Rect& q) {
    return p.x == q.x && p.y == q.y && p.width == q.width && p.height == q.height;
  }
};

// The engine's random source: one global generator (xorshift128), reproducible from a
// seed on every machine. Main thread only, like the rest of the engine state; workers that
// need randomness keep a generator of their own.
class Random {
 public:
  // The generator state, to save and restore a sequence.
  struct State {
    std::uint32_t s0 = 0;
    std::uint32_t s1 = 0;
    std::uint32_t s2 = 0;
    std::uint32_t s3 = 0;
    friend bool operator==(const State&, const State&) = default;
  };

  static void InitState(std::uint32_t seed);
  static State state();
  static void SetState(State s);
  // Back to the fixed seed the tests start from.
  static void ResetForTests();

  // 0..1, both ends included.
  static float value();
  // min..max, both ends included.
  static float Range(float min, float max);
  // min (included) to max (excluded); min when max <= min.
  static int Range(int min, int max);
  static Vector2 insideUnitCircle();
  static Vector3 onUnitSphere();
  static Vector3 insideUnitSphere();
  // A uniformly distributed rotation.
  static Quaternion rotation();
};

}  // namespace engine

namespace engine::detail {
// Formatters of the maths types take no format spec.
struct NoSpecFormatter {
  constexpr auto parse(fmt::format_parse_context& ctx) { return ctx.begin(); }
};

// "(a, b, ...)": floats with two decimals, integers as they are.
template <typename T>
fmt::format_context::iterator FormatComponents(fmt::format_context& ctx, std::initializer_list<T> values) {
  if constexpr (std::is_floating_point_v<T>) {
    return fmt::format_to(ctx.out(), "({:.2f})", fmt::join(values, ", "));
  } else {
    return fmt::format_to(ctx.out(), "({})", fmt::join(values, ", "));
  }
}
}  // namespace engine::detail

template <>
struct fmt::formatter<engine::Vector2> : engine::detail::NoSpecFormatter {
  auto format(const engine::Vector2& v, fmt::format_context& ctx) const {
    return engine::detail::FormatComponents(ctx, {v.x, v.y});
  }
};

template <>
struct fmt::formatter<engine::Vector2Int> : engine::detail::NoSpecFormatter {
  auto format(const engine::Vector2Int& v, fmt::format_context& ctx) const {
    return engine::detail::FormatComponents(ctx, {v.x, v.y});
  }
};

template <>
struct fmt::formatter<engine::Vector3> : engine::detail::NoSpecFormatter {
  auto format(const engine::Vector3& v, fmt::format_context& ctx) const {
    return engine::detail::FormatComponents(ctx, {v.x, v.y, v.z});
  }
};

template <>
struct fmt::formatter<engine::Vector4> : engine::detail::NoSpecFormatter {
  auto format(const engine::Vector4& v, fmt::format_context& ctx) const {
    return engine::detail::FormatComponents(ctx, {v.x, v.y, v.z, v.w});
  }
};

template <>
struct fmt::formatter<engine::Quaternion> : engine::detail::NoSpecFormatter {
  auto format(const engine::Quaternion& q, fmt::format_context& ctx) const {
    return engine::detail::FormatComponents(ctx, {q.x, q.y, q.z, q.w});
  }
};

template <>
struct fmt::formatter<engine::Color> : engine::detail::NoSpecFormatter {
  auto format(const engine::Color& c, fmt::format_context& ctx) const {
    return engine::detail::FormatComponents(ctx, {c.r, c.g, c.b, c.a});
  }
};

template <>
struct fmt::formatter<engine::Color32> : engine::detail::NoSpecFormatter {
  auto format(const engine::Color32& c, fmt::format_context& ctx) const {
    return engine::detail::FormatComponents<int>(ctx, {c.r, c.g, c.b, c.a});
  }
};

template <>
struct fmt::formatter<engine::Rect> : engine::detail::NoSpecFormatter {
  auto format(const engine::Rect& r, fmt::format_context& ctx) const {
    return fmt::format_to(ctx.out(), "(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", r.x, r.y, r.width,
                          r.height);
  }
};
