/*
 * Sends an object along a path in a world of tenth-second frames and checks where it stands at
 * chosen moments. `Path` prepares the component on an inactive object; activating that object puts
 * it on the first point at once and starts a five-second trip that repeats. Progress is even in
 * time, so after n frames the object should stand at n / 50 of the path. Enabling starts a trip,
 * while disabling the component does not stop one.
 */
#include "animation/objects/AnimationPath.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/world/World.h"
#include "tests/engine/tween/TenthSecondFrames.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::PathType;
using Engine::Vector3;
using Lumora::Modules::AnimationSystem::AnimationPath;

class AnimationPathTest : public testing::Test {
protected:
  AnimationPathTest() : world(Testing::TenthSecondFrames()) {}

  /// A path component on an object away from its first point, set up before it first enables.
  AnimationPath& Path(PathType type, std::vector<Vector3> points) {
    Engine::SceneObject& object = world.Create("Bird");
    object.SetActive(false);
    // Far from any point used here, so reaching the first point proves that the component moved
    // the object, and still standing here proves that it did not.
    object.GetTransform().SetPosition({50, 50, 50});
    auto& path = object.AddComponent<AnimationPath>();
    path.pathType = type;
    path.points = std::move(points);
    return path;
  }

  static void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_LT(Vector3::Distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
  }

  Testing::TestWorld world;
};

TEST_F(AnimationPathTest, EachKindStartsOnTheFirstPointAndStartsOverEveryFiveSeconds) {
  const std::vector<Vector3> points = {{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}};
  for (PathType type : {PathType::Linear, PathType::CatmullRom, PathType::CubicBezier}) {
    SCOPED_TRACE(static_cast<int>(type));
    AnimationPath& path = Path(type, points);
    Engine::Transform& transform = path.GetTransform();
    // Taken before activation as an independent reference, so positions on the curves need not be
    // worked out by hand.
    const Engine::TweenPath expected = path.GetPath();
    path.Object().SetActive(true);
    ExpectNear(transform.Position(), points.front());
    // 25 frames are 2.5 s, half the trip. For the straight path that is the middle of the second
    // leg, (2, 4, 0).
    world.Frames(25);
    ExpectNear(transform.Position(), expected.At(0.5f));
    const float offStraightWay = Vector3::Distance(transform.Position(), {2, 4, 0});
    if (type == PathType::Linear) {
      EXPECT_LT(offStraightWay, 1e-3f);
    } else {
      EXPECT_GT(offStraightWay, 0.2f) << "a curve, not the straight way through the corners";
    }
    // Now at 49 frames, 4.9 of 5 s, which gives the 0.98 below.
    world.Frames(24);
    ExpectNear(transform.Position(), expected.At(0.98f));
    // The 50th frame already shows the first point, not the last: the trip wraps in the frame in
    // which it ends.
    world.Frames(1);
    ExpectNear(transform.Position(), points.front());
    world.Frames(5);
    ExpectNear(transform.Position(), expected.At(0.1f));  // the second trip, a tenth in
    world.World().Destroy(path.Object());
  }
}

// The ten units take five seconds, so ten frames cover two units. At x = 4 the object has kept
// moving through the ten frames in which the component was disabled.
TEST_F(AnimationPathTest, DisablingLeavesTheTripRunningAndEnablingAgainStartsOneTripOnly) {
  AnimationPath& path = Path(PathType::Linear, {{0, 0, 0}, {10, 0, 0}});
  path.Object().SetActive(true);
  world.Frames(10);
  path.SetEnabled(false);
  world.Frames(10);
  ExpectNear(path.GetTransform().Position(), {4, 0, 0});
  // Since disabling leaves the trip running, enabling has to replace it. Toggling twice would
  // otherwise leave several tweens pulling at the same transform.
  path.SetEnabled(true);
  path.SetEnabled(false);
  path.SetEnabled(true);
  EXPECT_EQ(world.World().Tweens().PlayingCount(), 1u);
  ExpectNear(path.GetTransform().Position(), {0, 0, 0});
  world.Frames(10);
  ExpectNear(path.GetTransform().Position(), {2, 0, 0});
}

// The empty list is caught before a tween is made: none is playing, and the object has not been
// moved.
TEST_F(AnimationPathTest, APathWithoutPointsIsAnErrorLineAndLeavesTheObjectWhereItIs) {
  AnimationPath& path = Path(PathType::CatmullRom, {});
  path.Object().SetActive(true);
  world.Frames(3);
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "AnimationPath on Bird: no points"));
  EXPECT_EQ(path.GetTransform().Position(), (Vector3{50, 50, 50}));
  EXPECT_EQ(world.World().Tweens().PlayingCount(), 0u);
}

}  // namespace
