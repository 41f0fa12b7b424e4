#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector3.h"

namespace Engine {

/// How the points of a path are joined.
enum class PathType {
  /// Straight lines from point to point.
  Linear,
  /// A smooth curve through every point.
  CatmullRom,
  /// Cubic curves between anchors: the points run anchor, control, control, anchor, control, control, anchor...
  /// A last group that lacks points is filled up with the last point.
  CubicBezier
};

/// A path through 3D points, sampled into short straight pieces so that it is travelled at constant speed.
class TweenPath {
public:
  /// Builds the path; curves get `subdivisions` pieces per segment (at least 1). Keeps the memory of the
  /// previous path, so a reused path allocates nothing once it is large enough.
  void Build(PathType type, std::span<const Vector3> points, int subdivisions);
  /// The point a fraction `progress` (clamped to [0, 1]) of the path's length from its start.
  Vector3 At(float progress) const;
  float Length() const { return _distances.empty() ? 0.0f : _distances.back(); }
  bool Empty() const { return _samples.empty(); }
  void Clear();

private:
  void Add(Vector3 sample);

  std::vector<Vector3> _samples;
  /// Distance along the path of each sample.
  std::vector<float> _distances;
};

}  // namespace Engine
