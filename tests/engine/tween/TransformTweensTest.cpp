/*
 * Moves, turns and scales real transforms with the ready-made tweens and compares where they end
 * up. Each test creates an object, starts tweens on its transform and advances the world. Together
 * they cover world against local space, stopping by target, exact settling and looping paths.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/world/World.h"
#include "tests/engine/tween/TenthSecondFrames.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Vector3;
namespace TransformTweens = Engine::TransformTweens;

TEST(TransformTweens, TargetTheTransformAndReachTheirEnds) {
  Testing::TestWorld world;
  Engine::Transform& parent = world.Create("parent").GetTransform();
  parent.SetPosition({10, 0, 0});
  Engine::Transform& transform = world.Create("child", &parent).GetTransform();
  TransformTweens::Position(transform, {0, 5, 0}, 0.5f);
  TransformTweens::LocalScale(transform, {2, 2, 2}, 0.5f);
  TransformTweens::Rotation(transform, Engine::Quaternion::Euler(0, 90, 0), 0.5f);
  world.Seconds(1.0);
  EXPECT_NEAR(transform.Position().y, 5.0f, 1e-4f);
  // The parent stands at x = 10, so reaching world x = 0 means local x = -10.
  EXPECT_NEAR(transform.LocalPosition().x, -10.0f, 1e-4f);
  EXPECT_EQ(transform.LocalScale(), (Vector3{2, 2, 2}));
  EXPECT_LT(Engine::Quaternion::Angle(transform.Rotation(), Engine::Quaternion::Euler(0, 90, 0)), 0.01f);

  TransformTweens::LocalPosition(transform, {1, 1, 1}, 1.0f);
  TransformTweens::PunchScale(transform, {0.1f, 0.1f, 0.1f}, 0.2f);
  // The three earlier tweens have ended, which leaves the two new ones. They are found by the
  // transform's address without a SetTarget call here.
  EXPECT_EQ(world.World().Tweens().Kill(&transform), 2);
}

TEST(TransformTweens, APunchScaleOfWidgetStrengthSettlesOnItsStart) {
  Testing::TestWorld world;
  Engine::Transform& transform = world.Create("button").GetTransform();
  int completions = 0;
  TransformTweens::PunchScale(transform, {0.1f, 0.1f, 0.1f}, 0.2f, 10, 1.0f).OnComplete([&] { ++completions; });
  world.Frames(3);
  // Three frames are 0.05 s of 0.2 s, in the middle of the swing.
  EXPECT_NE(transform.LocalScale(), Vector3::One());
  world.Seconds(0.5);
  // Compared exactly, so no leftover of the swing may stay in the scale.
  EXPECT_EQ(transform.LocalScale(), Vector3::One());
  EXPECT_EQ(completions, 1);
}

TEST(TransformTweens, APathLoopingForEverRestartsFromItsFirstPoint) {
  Testing::TestWorld world(Testing::TenthSecondFrames());
  Engine::Transform& transform = world.Create("mover").GetTransform();
  const std::vector<Vector3> points = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}};
  // The path is 8 units long and takes 2 s, so it covers 4 units a second. After 1 s it is at the
  // corner (4, 0, 0).
  TransformTweens::Path(transform, points, 2.0f).SetLoops(-1);
  world.Frames(10);  // half of the path's length
  EXPECT_NEAR(transform.Position().x, 4.0f, 1e-4f);
  EXPECT_NEAR(transform.Position().y, 0.0f, 1e-4f);
  // 2.5 s in total is 0.5 s into the second loop, or 2 units from the first point.
  world.Frames(15);  // the second loop, a quarter in
  EXPECT_NEAR(transform.Position().x, 2.0f, 1e-4f);
}

}  // namespace
