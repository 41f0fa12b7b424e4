/*
 * Derives the view and projection matrices from the camera's position, rotation and lens, and uses
 * their product to place world points in a picture.
 */
#include "app/render/CameraView.h"

#include <cmath>
#include <numbers>

namespace App {

// The product applies `b` first, then `a`. The entry at a given row and column sits at `column * 4
// + row`.
CameraView::Matrix CameraView::Multiply(const Matrix& a, const Matrix& b) {
  Matrix result{};
  for (std::size_t column = 0; column < 4; ++column) {
    for (std::size_t row = 0; row < 4; ++row) {
      float sum = 0.0f;
      for (std::size_t k = 0; k < 4; ++k) sum += a[k * 4 + row] * b[column * 4 + k];
      result[column * 4 + row] = sum;
    }
  }
  return result;
}

CameraView::Matrix CameraView::ViewProjection(float aspect) const {
  using Engine::Vector3;
  // The view matrix's rows are the camera's axes: world positions into the camera's own frame.
  const Vector3 right = rotation * Vector3::Right();
  const Vector3 up = rotation * Vector3::Up();
  const Vector3 forward = rotation * Vector3::Forward();
  // Each group of four is a column. The last one holds the negated camera position measured along
  // the camera's axes, so the camera itself lands on the origin.
  const Matrix view{right.x,
                    up.x,
                    forward.x,
                    0.0f,
                    right.y,
                    up.y,
                    forward.y,
                    0.0f,
                    right.z,
                    up.z,
                    forward.z,
                    0.0f,
                    -Vector3::Dot(right, position),
                    -Vector3::Dot(up, position),
                    -Vector3::Dot(forward, position),
                    1.0f};
  // The cotangent of half the angle: 60 degrees gives about 1.73, so a point 10 ahead and 5.77 up
  // lies on the top edge.
  const float f = 1.0f / std::tan(verticalFieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
  const float n = nearPlane;
  const float far = farPlane;
  // Looking along +z: depth grows with z and maps to [-1, 1].
  const Matrix projection{f / aspect,
                          0.0f,
                          0.0f,
                          0.0f,
                          0.0f,
                          f,
                          0.0f,
                          0.0f,
                          0.0f,
                          0.0f,
                          (far + n) / (far - n),
                          1.0f,
                          0.0f,
                          0.0f,
                          -2.0f * far * n / (far - n),
                          0.0f};
  return Multiply(projection, view);
}

// w is the depth ahead of the camera, so the result is meaningful only for points in front of it.
// After the divide, y = 1 is the top edge and becomes pixel row 0.
Engine::Vector2 CameraView::ToScreen(Engine::Vector3 point, float width, float height) const {
  const Matrix m = ViewProjection(width / height);
  const float x = m[0] * point.x + m[4] * point.y + m[8] * point.z + m[12];
  const float y = m[1] * point.x + m[5] * point.y + m[9] * point.z + m[13];
  const float w = m[3] * point.x + m[7] * point.y + m[11] * point.z + m[15];
  return {(x / w * 0.5f + 0.5f) * width, (0.5f - y / w * 0.5f) * height};
}

}  // namespace App
