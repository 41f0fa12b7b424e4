/*
 * Flattens a path into samples, each stored with its distance travelled from the start. Build
 * fills both lists, and At looks up a distance in them and interpolates between the two
 * neighbouring samples. Equal steps of progress therefore cover equal lengths, however unevenly
 * the points are spaced.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Gives `from` at t = 0 and `to` at t = 1; the outer two points only shape the tangents.
Vector3 CatmullRom(Vector3 before, Vector3 from, Vector3 to, Vector3 after, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (from * 2.0f + (to - before) * t + (before * 2.0f - from * 5.0f + to * 4.0f - after) * t2 +
          (from * 3.0f - before - to * 3.0f + after) * t3) *
         0.5f;
}

Vector3 CubicBezier(Vector3 from, Vector3 control1, Vector3 control2, Vector3 to, float t) {
  const float u = 1.0f - t;
  return from * (u * u * u) + control1 * (3.0f * u * u * t) + control2 * (3.0f * u * t * t) + to * (t * t * t);
}

}  // namespace

void TweenPath::Clear() {
  _samples.clear();
  _distances.clear();
}

// Keeps both lists equally long and the distances never falling: samples at 0, 3 and 7 on one axis
// store 0, 3 and 7.
void TweenPath::Add(Vector3 sample) {
  _distances.push_back(_samples.empty() ? 0.0f : _distances.back() + Vector3::Distance(_samples.back(), sample));
  _samples.push_back(sample);
}

void TweenPath::Build(PathType type, std::span<const Vector3> points, int subdivisions) {
  Clear();
  if (points.empty()) return;
  // With 5 subdivisions a curve piece adds 4 computed samples and then its exact end point; values
  // below 1 give straight lines.
  const int pieces = std::max(1, subdivisions);
  const std::size_t last = points.size() - 1;
  Add(points[0]);
  switch (type) {
    case PathType::Linear:
      for (std::size_t i = 1; i <= last; ++i) Add(points[i]);
      break;
    case PathType::CatmullRom:
      for (std::size_t i = 0; i < last; ++i) {
        // The ends are continued by mirroring their neighbour, so the curve starts and ends on its points.
        const Vector3 before = i > 0 ? points[i - 1] : points[0] * 2.0f - points[1];
        const Vector3 after = i + 2 <= last ? points[i + 2] : points[last] * 2.0f - points[last - 1];
        for (int piece = 1; piece < pieces; ++piece) {
          Add(CatmullRom(before, points[i], points[i + 1], after,
                         static_cast<float>(piece) / static_cast<float>(pieces)));
        }
        Add(points[i + 1]);
      }
      break;
    case PathType::CubicBezier:
      // Points run start, control, control, end, and each end starts the next piece. Indices past
      // the list fall back to the last point, so with 5 points the second piece uses point 4 for
      // both controls and its end.
      for (std::size_t i = 0; i < last; i += 3) {
        auto point = [&](std::size_t k) { return points[std::min(k, last)]; };
        for (int piece = 1; piece < pieces; ++piece) {
          Add(CubicBezier(points[i], point(i + 1), point(i + 2), point(i + 3),
                          static_cast<float>(piece) / static_cast<float>(pieces)));
        }
        Add(point(i + 3));
      }
      break;
  }
}

Vector3 TweenPath::At(float progress) const {
  if (_samples.empty()) return {};
  const float length = Length();
  // The negated test also sends NaN to the start.
  if (!(progress > 0.0f) || length <= 0.0f) return _samples.front();
  if (progress >= 1.0f) return _samples.back();
  const float distance = progress * length;
  // Finds the first sample beyond the distance. With distances 0, 3, 7 and progress 0.5, 3.5 gives
  // index 2 and t = 0.5 / 4 = 0.125.
  const auto next = std::upper_bound(_distances.begin(), _distances.end(), distance);
  const auto index = static_cast<std::size_t>(next - _distances.begin());
  if (index >= _samples.size()) return _samples.back();
  const float span = _distances[index] - _distances[index - 1];
  const float t = span > 0.0f ? (distance - _distances[index - 1]) / span : 0.0f;
  return Vector3::LerpUnclamped(_samples[index - 1], _samples[index], t);
}

}  // namespace Engine
