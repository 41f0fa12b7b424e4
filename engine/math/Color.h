/*
 * A small colour value whose arithmetic treats alpha like the other components and does not clamp,
 * so results may leave [0, 1].
 */
#pragma once

namespace Engine {

/// A linear RGBA colour with components in [0, 1].
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr bool operator==(const Color&) const = default;

  // A falling component works through a negative difference. With t = 2, black to white gives 2 in
  // r, g and b, while alpha stays 1.
  static constexpr Color LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }
};

}  // namespace Engine
