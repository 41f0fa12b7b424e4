/*
 * A plain value type for points and directions. Normalized, MoveTowards, ProjectOnPlane and Angle
 * test for lengths too small to divide by and return a fixed fallback instead, whereas operator/
 * divides without a test. The quaternion builders rely on that fallback to recognise a missing
 * direction.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace Engine {

/// A point or direction in the world: y up, z forward, x right.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  constexpr Vector3& operator*=(float s) { return *this = *this * s; }
  constexpr Vector3& operator/=(float s) { return *this = *this / s; }
  // Compares components exactly, with no tolerance.
  constexpr bool operator==(const Vector3&) const = default;

  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 Normalized() const {
    float length = Magnitude();
    // Lengths up to 1e-6 give exactly zero, so a caller can compare the result's squared length
    // with 0. A NaN length fails the comparison and gives zero too.
    return length > 1e-6f ? *this / length : Zero();
  }
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order matters: up cross forward is right, and swapping the two gives left.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  // Multiplies component by component, so the result is a vector, unlike Dot.
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  // Held to the segment between the two: t = 1.5 gives b.
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f)); }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    Vector3 delta = target - current;
    float distance = delta.Magnitude();
    // Returns the target itself, so repeated moves end on it exactly. The second test avoids
    // dividing by a zero distance when maxDistance is negative.
    if (distance <= maxDistance || distance < 1e-9f) return target;
    // From x = 0 towards x = 10 with a maxDistance of 3, this gives x = 3.
    return current + delta / distance * maxDistance;
  }
  /// The part of `v` that lies in the plane with the given normal.
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    float sqr = planeNormal.SqrMagnitude();
    // A zero normal defines no plane, so the vector comes back unchanged.
    if (sqr < 1e-12f) return v;
    // Dividing by the squared length lets the normal have any length: (1, 2, 0) with normal (0, 2,
    // 0) has dot 4 and square 4, which leaves (1, 0, 0).
    return v - planeNormal * (Dot(v, planeNormal) / sqr);
  }
  /// Unsigned angle in degrees between two directions.
  static float Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    // A zero vector has no direction, so the angle is reported as 0.
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can take the ratio past 1 for parallel vectors, where acos would give NaN.
    float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
  }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace Engine
