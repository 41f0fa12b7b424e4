#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace Engine {

/// A 2D affine map: p' = (a * x + c * y + tx, b * x + d * y + ty).
struct Affine2 {
  float a = 1.0f;
  float b = 0.0f;
  float c = 0.0f;
  float d = 1.0f;
  float tx = 0.0f;
  float ty = 0.0f;

  static Affine2 Translation(Vector2 offset) { return {1.0f, 0.0f, 0.0f, 1.0f, offset.x, offset.y}; }
  static Affine2 Scaling(Vector2 scale) { return {scale.x, 0.0f, 0.0f, scale.y, 0.0f, 0.0f}; }
  /// Counter-clockwise by `degrees`, with y up.
  static Affine2 Rotation(float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0.0f, 0.0f};
  }

  /// This map after `inner`: (this * inner)(p) = this(inner(p)).
  Affine2 operator*(const Affine2& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  /// False for a map that squashes the plane (a zero scale); it has no inverse.
  bool IsInvertible() const { return std::fabs(a * d - b * c) > 1e-12f; }
  /// The inverse map; only meaningful when `IsInvertible()`.
  Affine2 Inverse() const {
    const float det = a * d - b * c;
    const float ia = d / det;
    const float ib = -b / det;
    const float ic = -c / det;
    const float id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
};

}  // namespace Engine
