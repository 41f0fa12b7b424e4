#pragma once

#include <cmath>
#include <concepts>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

/// What a tween needs of a value type: the point a fraction `t` of the way from `a` to `b` (with `t`
/// possibly outside [0, 1] for overshooting curves), and whether a value is a usable number.
template <class T>
struct TweenValue {
  static T Interpolate(T a, T b, float t) { return a + (b - a) * t; }
  static bool IsFinite(T value);
};

template <>
inline bool TweenValue<float>::IsFinite(float value) {
  return std::isfinite(value);
}
template <>
inline bool TweenValue<Vector2>::IsFinite(Vector2 value) {
  return std::isfinite(value.x) && std::isfinite(value.y);
}
template <>
inline bool TweenValue<Vector3>::IsFinite(Vector3 value) {
  return value.IsFinite();
}
template <>
inline bool TweenValue<Color>::IsFinite(Color value) {
  return std::isfinite(value.r) && std::isfinite(value.g) && std::isfinite(value.b) && std::isfinite(value.a);
}

/// Rotations turn the shorter way round.
template <>
struct TweenValue<Quaternion> {
  static Quaternion Interpolate(Quaternion a, Quaternion b, float t) { return Quaternion::SlerpUnclamped(a, b, t); }
  static bool IsFinite(Quaternion value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z) && std::isfinite(value.w);
  }
};

/// Types a punch can swing: those that take a scaled offset (not rotations).
template <class T>
concept PunchValue = requires(T a, float s) {
  { a + a* s } -> std::same_as<T>;
};

}  // namespace Engine
