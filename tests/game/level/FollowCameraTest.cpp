/*
 * Checks the camera that follows the player of a running level. The loader is started first so
 * that a player exists, then the camera component is attached, and frames are run to move it. Its
 * first frame puts it straight at its offset from the player, and later frames close a share of
 * the remaining distance.
 */
#include "game/level/FollowCamera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"
#include "game/numbers/CharacterNumberController.h"
#include "tests/game/level/LevelLoaderRig.h"

namespace {

using Engine::Vector3;

class FollowCameraTest : public Testing::LevelLoaderRig {
protected:
  Ravlin::LevelSystem::FollowCamera& Follow(Ravlin::LevelSystem::LevelLoader* loader) {
    auto& follow = camera->AddComponent<Ravlin::LevelSystem::FollowCamera>();
    follow.levelLoader = loader;
    follow.offset = {0.0f, 10.0f, -8.0f};
    follow.lookAhead = 2.0f;
    follow.sharpness = 5.0f;
    return follow;
  }
  static void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
  }
};

TEST_F(FollowCameraTest, StandsBehindAndAboveThePlayerLookingAheadAndCatchesUpSmoothly) {
  Ravlin::LevelSystem::LevelLoader& loader = StartLoader();
  Follow(&loader);
  Engine::Transform& player = loader.PlayerCharacter()->GetTransform();
  world.Frames(1);
  const Vector3 start = player.Position();
  ExpectNear(camera->GetTransform().Position(), start + Vector3{0.0f, 10.0f, -8.0f}, 1e-4f);
  // The camera looks at a point 2 ahead of the player: (0, 0, 2) - (0, 10, -8) = (0, -10, 10),
  // which is 45 degrees downwards.
  ExpectNear(camera->GetTransform().Forward(), Vector3{0.0f, -10.0f, 10.0f}.Normalized(), 1e-4f);

  // The player jumps 6 units to the side: after one frame of 1/60 s the camera has closed 1 - e^(-5/60) of the way.
  player.SetPosition(start - Vector3{6.0f, 0.0f, 0.0f});
  world.Frames(1);
  // About 0.08, so the first frame covers roughly 0.48 of the 6 units.
  const float share = 1.0f - std::exp(-5.0f / 60.0f);
  EXPECT_NEAR(camera->GetTransform().Position().x, start.x - 6.0f * share, 1e-3f);
  // After 2 s about e^(-10) of the gap is left, far below a thousandth of a unit and well within
  // the tolerance.
  world.Seconds(2.0);
  ExpectNear(camera->GetTransform().Position(), player.Position() + Vector3{0.0f, 10.0f, -8.0f}, 1e-2f);
}

TEST_F(FollowCameraTest, WithoutAPlayerItStaysWhereItIs) {
  const Vector3 where = camera->GetTransform().Position();
  const Engine::Quaternion facing = camera->GetTransform().Rotation();
  // Without a loader there is no player to follow, so position and rotation must stay exactly
  // equal, not just close.
  Follow(nullptr);
  world.Frames(3);
  EXPECT_EQ(camera->GetTransform().Position(), where);
  EXPECT_EQ(camera->GetTransform().Rotation(), facing);
}

}  // namespace
