/*
 * Runs the slide solver against ideal planes instead of a physics world, so the expected end
 * points can be worked out by hand. The solver calls the sweep it is given to find the next
 * surface, and reports each contact through a second callback, which the tests use to record or
 * check the sides. A table covers the ordinary slides; two separate tests cover the slope limit
 * and a start on a surface.
 */
#include "engine/physics/SlideSolver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Engine::CollisionFlags;
using Engine::SweepContact;
using Engine::Vector3;

/// A solid half-space: the points x with Dot(normal, x) < offset are inside.
struct Plane {
  // Must have length 1, or Above and the sweep give scaled values instead of distances.
  Vector3 normal;
  float offset;
  // The signed distance to the surface, negative inside the solid. For Ceiling, a point at y = 1.5
  // gives -1.5 + 2 = 0.5.
  float Above(Vector3 point) const { return Vector3::Dot(normal, point) - offset; }
};

/// Sweeps a point through planes: the nearest plane the sweep enters within `distance` (first listed on a tie).
bool SweepPlanes(const std::vector<Plane>& planes, Vector3 from, Vector3 direction, float distance,
                 SweepContact& contact) {
  bool found = false;
  for (const Plane& plane : planes) {
    // How much nearer the plane comes per unit travelled; `direction` must be a unit vector.
    // Planes that the sweep runs along or away from are skipped, which also keeps zero out of the
    // division below.
    const float approach = -Vector3::Dot(plane.normal, direction);
    if (approach <= 0.0f) continue;
    // From y = 1 towards (1, -2, 0) the approach to the floor is 0.894, so the hit is 1.118 along
    // the path. A start inside the solid is clamped to a hit at distance 0.
    const float along = std::max(plane.Above(from), 0.0f) / approach;
    if (along > distance || (found && along >= contact.distance)) continue;
    contact = {along, plane.normal};
    found = true;
  }
  return found;
}

Vector3 Unit(Vector3 v) { return v.Normalized(); }

// The gap the solver must keep from a surface; expected end points are written in terms of it.
constexpr float Skin = 0.1f;
const Vector3 Up{0.0f, 1.0f, 0.0f};

struct SlideCase {
  std::string name;
  std::vector<Plane> planes;
  Vector3 start;
  Vector3 motion;
  /// Where the slide ends; not checked when `checkEnd` is false (the case checks what it is about otherwise).
  Vector3 end;
  bool checkEnd;
  // The expected contacts in the order they are reported; one too many or too few fails as well.
  std::vector<CollisionFlags> sides;
};

class SlideSolverTest : public ::testing::TestWithParam<SlideCase> {};

TEST_P(SlideSolverTest, SlidesAlongThePlanesAndNeverThroughThem) {
  const SlideCase& item = GetParam();
  // Surfaces tilted up to 45 degrees from level count as ground, steeper ones as sides.
  const Engine::SlideSolver solver(Skin, 45.0f);
  std::vector<CollisionFlags> sides;
  auto sweep = [&](Vector3 from, Vector3 direction, float distance, SweepContact& contact) {
    return SweepPlanes(item.planes, from, direction, distance, contact);
  };
  const Vector3 end = solver.Slide(item.start, item.motion, sweep,
                                   [&](const Engine::SlideContact& contact) { sides.push_back(contact.side); });

  if (item.checkEnd) {
    EXPECT_NEAR(end.x, item.end.x, 1e-4f);
    EXPECT_NEAR(end.y, item.end.y, 1e-4f);
    EXPECT_NEAR(end.z, item.end.z, 1e-4f);
  }
  EXPECT_EQ(sides, item.sides);
  // Holds for every plane of the case, including those the slide never touched.
  for (const Plane& plane : item.planes) EXPECT_GE(plane.Above(end), Skin - 1e-4f) << "ends outside every plane";
  // Never further than asked, and never back against the motion.
  EXPECT_LE((end - item.start).Magnitude(), item.motion.Magnitude() + 1e-4f);
  EXPECT_GE(Vector3::Dot(end - item.start, item.motion), -1e-4f);
}

// Normals point out of the solid into free space, and the offset is the normal's dot product with
// a point on the surface: for Ceiling at y = 2 that is -2.
const Plane Floor{Up, 0.0f};
const Plane Ceiling{{0.0f, -1.0f, 0.0f}, -2.0f};
const Plane WallEast{{-1.0f, 0.0f, 0.0f}, -1.0f};   // x = 1, facing -x
const Plane WallNorth{{0.0f, 0.0f, -1.0f}, -1.0f};  // z = 1, facing -z

// In the corner both walls are equally far, so the one listed first is met first. The valley's
// sides tilt 63 degrees and count as Sides; above its crease the distance to each is y / sqrt(5),
// so a skin of 0.1 gives y = 0.2236. Names become test names and must be unique, without spaces.
INSTANTIATE_TEST_SUITE_P(
    PlanesAndMotions, SlideSolverTest,
    ::testing::Values(
        SlideCase{"NothingInTheWay", {}, {0, 1, 0}, {1, -0.5f, 2}, {1, 0.5f, 2}, true, {}},
        SlideCase{"StraightDownStopsASkinAboveTheFloor",
                  {Floor},
                  {0, 1, 0},
                  {0, -2, 0},
                  {0, Skin, 0},
                  true,
                  {CollisionFlags::Below}},
        SlideCase{"DiagonalOntoTheFloorKeepsAllOfTheSidewaysPart",
                  {Floor},
                  {0, 1, 0},
                  {1, -2, 0},
                  {1, Skin, 0},
                  true,
                  {CollisionFlags::Below}},
        SlideCase{"AlongAWallKeepsThePartAlongIt",
                  {WallEast},
                  {0, 0, 0},
                  {2, 0, 1},
                  {1 - Skin, 0, 1},
                  true,
                  {CollisionFlags::Sides}},
        SlideCase{"HeadOnIntoAWallStopsWithoutSlidingBack",
                  {WallEast},
                  {0, 0, 0},
                  {2, 0, 0},
                  {1 - Skin, 0, 0},
                  true,
                  {CollisionFlags::Sides}},
        SlideCase{"IntoACornerStopsInIt",
                  {WallEast, WallNorth},
                  {0, 0, 0},
                  {2, 0, 2},
                  {1 - Skin, 0, 1 - Skin},
                  true,
                  {CollisionFlags::Sides, CollisionFlags::Sides}},
        SlideCase{"UpIntoACeiling", {Ceiling}, {0, 0, 0}, {0, 3, 0}, {0, 2 - Skin, 0}, true, {CollisionFlags::Above}},
        SlideCase{"DownIntoAValleyFollowsItsCrease",
                  {{Unit({2, 1, 0}), 0.0f}, {Unit({-2, 1, 0}), 0.0f}},
                  {0.5f, 2, 0},
                  {0, -3, 1},
                  {0, 0.2236068f, 1},
                  true,
                  {CollisionFlags::Sides, CollisionFlags::Sides}}),
    [](const ::testing::TestParamInfo<SlideCase>& test) { return test.param.name; });

TEST(SlideSolver, ClimbsAGentleSlopeButNotASteepOne) {
  const Engine::SlideSolver solver(Skin, 45.0f);
  // Moves 2 towards +x into a slope that rises that way and returns the final height. The slope's
  // angle is that between its normal and up: 0.866 is the cosine of 30 degrees.
  auto climb = [&](Vector3 normal, CollisionFlags side) {
    const std::vector<Plane> planes{{Unit(normal), 0.0f}};
    auto sweep = [&](Vector3 from, Vector3 direction, float distance, SweepContact& contact) {
      return SweepPlanes(planes, from, direction, distance, contact);
    };
    return solver
        .Slide({0, 0.5f, 0}, {2, 0, 0}, sweep,
               [&](const Engine::SlideContact& contact) { EXPECT_EQ(contact.side, side); })
        .y;
  };
  EXPECT_GT(climb({-0.5f, 0.866f, 0}, CollisionFlags::Below), 1.0f) << "30 degrees is ground: up it goes";
  EXPECT_LE(climb({-0.866f, 0.5f, 0}, CollisionFlags::Sides), 0.5f + 1e-4f) << "60 degrees: no higher than it was";
}

// Cannot be a row of the table: the end is 0.1 above the start while the motion points down, which
// breaks the rule there that a slide never goes back against its motion.
TEST(SlideSolver, ASweepThatStartsOnASurfaceSaysSoAndStepsOutAlongItsNormal) {
  const Engine::SlideSolver solver(Skin, 45.0f);
  const std::vector<Plane> planes{Floor};
  std::vector<Engine::SlideContact> contacts;
  auto sweep = [&](Vector3 from, Vector3 direction, float distance, SweepContact& contact) {
    return SweepPlanes(planes, from, direction, distance, contact);
  };
  const Vector3 end = solver.Slide({0, 0, 0}, {0, -1, 0}, sweep,
                                   [&](const Engine::SlideContact& contact) { contacts.push_back(contact); });
  // Stops the test here on a wrong count, since the lines below index the first contact.
  ASSERT_EQ(contacts.size(), 1u);
  EXPECT_TRUE(contacts[0].startedOnIt);
  EXPECT_FLOAT_EQ(contacts[0].travel, 0.0f);
  EXPECT_NEAR(end.y, Skin, 1e-5f) << "out along the normal, not back along the move";
}

}  // namespace
