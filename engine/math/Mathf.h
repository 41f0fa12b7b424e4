/*
 * Stateless scalar helpers for angles, clamping, interpolation and tolerant comparison.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Mathf {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
inline constexpr float Epsilon = 1e-6f;

// Needs min <= max; std::clamp is undefined otherwise.
inline float Clamp(float value, float min, float max) { return std::clamp(value, min, max); }
inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline bool Approximately(float a, float b, float tolerance = 1e-5f) { return std::fabs(a - b) <= tolerance; }

/// Moves `current` towards `target` by at most `maxDelta`.
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  // The step takes the sign of the remaining distance: from 5 towards 2 by at most 1, the
  // remainder is -3, so the result is 4.
  return current + std::copysign(maxDelta, target - current);
}

/// Wraps an angle in degrees into [0, 360).
inline float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // Adding 360 to a tiny negative remainder such as -1e-9 rounds to exactly 360, which lies
  // outside the range and becomes 0.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace Engine::Mathf
