#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace App {

/// Where the world is seen from, and the matrices that follow from it.
struct CameraView {
  /// Column-major, as GL reads it.
  using Matrix = std::array<float, 16>;

  Engine::Vector3 position{0.0f, 10.0f, -10.0f};
  Engine::Quaternion rotation = Engine::Quaternion::Euler(45.0f, 0.0f, 0.0f);
  /// Degrees.
  float verticalFieldOfView = 60.0f;
  float nearPlane = 0.3f;
  float farPlane = 1000.0f;
  Engine::Color background{0.19f, 0.3f, 0.47f, 1.0f};

  /// World to clip space for the left-handed world (x right, y up, z forward) and a picture of `aspect`
  /// (width over height).
  Matrix ViewProjection(float aspect) const;
  /// Where a world point shows in a picture of that size, in pixels from its top left.
  Engine::Vector2 ToScreen(Engine::Vector3 point, float width, float height) const;

  static Matrix Multiply(const Matrix& a, const Matrix& b);
};

}  // namespace App
