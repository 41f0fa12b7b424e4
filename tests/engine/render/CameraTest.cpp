/*
 * Checks how the main camera of a world is chosen and how a camera shake runs its course. The
 * choice is asked for again after each change of mark, component or object, so it must follow the
 * current state.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/TestWorld.h"

namespace {

using Engine::Camera;

TEST(CameraTest, MainIsTheFirstEnabledMarkedCameraElseTheFirstEnabled) {
  Testing::TestWorld world;
  EXPECT_EQ(Camera::Main(world.World()), nullptr);
  auto& overview = world.Create("Overview").AddComponent<Camera>();
  auto& follow = world.Create("Follow").AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(world.World()), &overview);
  // The mark outweighs the order of creation: follow was made second and still wins.
  follow.isMain = true;
  EXPECT_EQ(Camera::Main(world.World()), &follow);
  follow.SetEnabled(false);
  EXPECT_EQ(Camera::Main(world.World()), &overview);
  overview.Object().SetActive(false);
  EXPECT_EQ(Camera::Main(world.World()), nullptr);
}

TEST(CameraTest, ShakeSwingsAndFadesOut) {
  Testing::TestWorld world;
  auto& camera = world.Create("Main").AddComponent<Camera>();
  EXPECT_EQ(camera.ShakeOffset(), Engine::Vector3::Zero());
  camera.Shake(0.5f, 0.2f);
  float largest = 0.0f;
  // The frame limit keeps the loop finite; a shake that outlasts it fails the IsShaking check
  // below.
  for (int frame = 0; frame < 13 && camera.IsShaking(); ++frame) {
    world.Frames(1);
    const float size = camera.ShakeOffset().Magnitude();
    EXPECT_LE(size, 0.5f * 1.5f);
    largest = std::max(largest, size);
  }
  // Without this lower bound, a shake that never moved the camera would pass.
  EXPECT_GT(largest, 0.05f);
  EXPECT_FALSE(camera.IsShaking());
  EXPECT_EQ(camera.ShakeOffset(), Engine::Vector3::Zero());
}

}  // namespace
