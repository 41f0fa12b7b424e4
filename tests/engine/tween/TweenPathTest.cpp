/*
 * Builds paths from small sets of points and checks positions along them, from 0 at the start to 1
 * at the end. The points are chosen so that lengths and positions can be worked out by hand.
 */
#include "engine/tween/TweenPath.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::PathType;
using Engine::TweenPath;
using Engine::Vector3;

// Measures at 2001 evenly spaced places, so the result can be slightly above the true distance;
// callers need a tolerance.
float ClosestApproach(const TweenPath& path, Vector3 point) {
  float closest = 1e9f;
  for (int i = 0; i <= 2000; ++i)
    closest = std::min(closest, Vector3::Distance(path.At(static_cast<float>(i) / 2000.0f), point));
  return closest;
}

TEST(TweenPath, EveryKindStartsOnItsFirstPointAndEndsOnItsLast) {
  const std::vector<Vector3> points = {{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 0}};
  for (PathType type : {PathType::Linear, PathType::CatmullRom, PathType::CubicBezier}) {
    TweenPath path;
    path.Build(type, points, 8);
    EXPECT_EQ(path.At(0.0f), points.front());
    EXPECT_EQ(path.At(1.0f), points.back());
  }
}

TEST(TweenPath, ACatmullRomCurvePassesThroughEveryPoint) {
  const std::vector<Vector3> points = {{0, 0, 0}, {2, 3, 0}, {5, -1, 2}, {6, 4, 0}, {9, 0, 0}};
  TweenPath path;
  path.Build(PathType::CatmullRom, points, 10);
  for (Vector3 point : points) EXPECT_LT(ClosestApproach(path, point), 0.02f);
  // A curve, not the straight lines: half way along the first segment it leaves the chord.
  TweenPath lines;
  lines.Build(PathType::Linear, points, 10);
  // Straight lines are the shortest way through the points, so a greater length proves that the
  // path bends between them.
  EXPECT_GT(path.Length(), lines.Length());
}

TEST(TweenPath, IsTravelledAtConstantSpeed) {
  // Segments of length 1 and 3: half the way lies a third into the second segment.
  TweenPath path;
  path.Build(PathType::Linear, std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, 5);
  EXPECT_EQ(path.Length(), 4.0f);
  // Half of length 4 is 2: the first segment uses 1, which leaves 1 of the second, at (1, 1, 0).
  const Vector3 half = path.At(0.5f);
  EXPECT_NEAR(half.x, 1.0f, 1e-5f);
  EXPECT_NEAR(half.y, 1.0f, 1e-5f);
}

TEST(TweenPath, ABezierCurveBendsTowardsItsControlPoints) {
  TweenPath path;
  path.Build(PathType::CubicBezier, std::vector<Vector3>{{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}}, 20);
  EXPECT_NEAR(path.At(0.5f).y, 3.0f, 0.05f);  // the curve's top: 4 * 3/4
}

TEST(TweenPath, DegeneratePathsGiveTheirOnlyPoint) {
  TweenPath path;
  // Nothing has been built yet.
  EXPECT_EQ(path.At(0.5f), Vector3{});
  path.Build(PathType::CatmullRom, std::vector<Vector3>{{1, 2, 3}}, 0);
  EXPECT_EQ(path.At(0.5f), (Vector3{1, 2, 3}));
  // Two equal points are fewer than the four of a cubic segment and give a path of length zero.
  path.Build(PathType::CubicBezier, std::vector<Vector3>{{1, 1, 1}, {1, 1, 1}}, -3);
  EXPECT_EQ(path.At(0.7f), (Vector3{1, 1, 1}));
}

}  // namespace
