/*
 * Runs the racing camera on loaded levels and checks where it stands, where it looks and when it
 * shakes. Race adds the camera component to the rig's camera and sets it up by hand, after
 * starting the match unless told otherwise. The tests then advance the virtual clock, move the
 * player by stick or by position, and read the camera's transform. Helpers project world points
 * into the picture, so framing is checked as a viewer would see it.
 */
#include "game/level/RacingCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/core/Character.h"
#include "game/core/Directions.h"
#include "game/numbers/CharacterNumberController.h"
#include "tests/game/level/LevelLoaderRig.h"

namespace {

using Engine::Vector3;

class RacingCameraTest : public Testing::LevelLoaderRig {
protected:
  /// The racing camera; with `started` the match runs from the start.
  Ravlin::LevelSystem::RacingCamera& Race(Ravlin::LevelSystem::LevelLoader* loader, bool started = true) {
    if (started) game->StartGame();
    auto& race = camera->AddComponent<Ravlin::LevelSystem::RacingCamera>();
    race.levelLoader = loader;
    // These values carry the expected numbers in the tests: 10 up and 8 back for the position, 2
    // ahead for the point looked at, and 5 for the rate of catching up.
    race.offset = {0.0f, 10.0f, -8.0f};
    race.lookAhead = 2.0f;
    race.sharpness = 5.0f;
    return race;
  }
  Engine::Transform& View() const { return camera->GetTransform(); }
  Vector3 FlatHeading() const { return Ravlin::Core::FlatUnitOrZero(View().Forward()); }
  /// How high on the screen `point` shows: the tangent of its angle above the view's middle.
  float ScreenHeight(Vector3 point) const {
    // Turns the point into the camera's own axes, with z as depth. Dividing by z holds for points
    // in front of the camera.
    const Vector3 local = Engine::Quaternion::Inverse(View().Rotation()) * (point - View().Position());
    return local.y / local.z;
  }
  /// How far right of the middle `point` shows, as a share of the portrait picture's half width.
  float ScreenSide(Vector3 point) const {
    const Vector3 local = Engine::Quaternion::Inverse(View().Rotation()) * (point - View().Position());
    // The vertical half angle is 30 degrees and the picture is 9 wide to 16 high, so the half
    // width is about 0.577 * 9 / 16 = 0.325 at depth 1. A result of -1 or 1 lies on the picture's
    // edge.
    return local.x / local.z / (std::tan(30.0f * 3.14159265f / 180.0f) * 9.0f / 16.0f);
  }
  static void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
  }
};

TEST_F(RacingCameraTest, StandsBehindAndAboveThePlayerLookingAlongTheCourseAndCatchesUpSmoothly) {
  Ravlin::LevelSystem::LevelLoader& loader = StartLoader();
  Race(&loader);
  Engine::Transform& player = loader.PlayerCharacter()->GetTransform();
  world.Frames(1);
  const Vector3 start = player.Position();
  // The shipped first level runs from its first stage along +z to the goal.
  ExpectNear(View().Position(), start + Vector3{0.0f, 10.0f, -8.0f}, 1e-4f);
  // From 8 behind the player to 2 ahead of it is 10 along the course, and the camera is 10 up, so
  // it looks down at 45 degrees.
  ExpectNear(View().Forward(), Vector3{0.0f, -10.0f, 10.0f}.Normalized(), 1e-4f);
  EXPECT_LT(ScreenHeight(start), 0.0f) << "the player in the lower half of the picture";

  // The player jumps 6 units to the side: after one frame of 1/60 s the camera has closed 1 - e^(-5/60) of the way.
  player.SetPosition(start - Vector3{6.0f, 0.0f, 0.0f});
  world.Frames(1);
  // About 0.080, so the camera moves roughly 0.48 of the 6 units in this frame.
  const float share = 1.0f - std::exp(-5.0f / 60.0f);
  EXPECT_NEAR(View().Position().x, start.x - 6.0f * share, 1e-3f);
  // After 2 seconds the remaining gap is 6 * e^(-10), about 0.0003, well inside the tolerance.
  world.Seconds(2.0);
  ExpectNear(View().Position(), player.Position() + Vector3{0.0f, 10.0f, -8.0f}, 1e-2f);
}

TEST_F(RacingCameraTest, BeforeTheMatchItFramesThePlayerAndTheRivalsBesideItAndThenGlidesBehindThePlayer) {
  // Saved before the loader starts, so that it finds this level index in the store.
  world.World().Store().Save("CurrentLevelIndexStoreKey", std::int32_t{10});
  Ravlin::LevelSystem::LevelLoader& loader = StartLoader();
  Race(&loader, false);
  world.Frames(2);
  for (const auto& character : level->allCharacters) {
    const Vector3 feet = character->GetTransform().Position();
    if (feet.z > 10.0f) continue;  // the equation rivals wait on later stages
    // Stays below 1 to keep the feet a little inside the left and right edges.
    EXPECT_LT(std::abs(ScreenSide(feet)), 0.95f) << character->Object().Name() << " in the picture";
  }
  const Vector3 player = loader.PlayerCharacter()->GetTransform().Position();
  game->StartGame();
  world.Seconds(2.0);
  // The tolerance is wider than for a camera that starts behind the player, because here it glides
  // over from the opening view.
  ExpectNear(View().Position(), player + Vector3{0.0f, 10.0f, -8.0f}, 0.1f);
}

TEST_F(RacingCameraTest, KeepsItsHeadingWhenThePlayerTurnsRoundAndFallsAndUpStaysUpTheScreen) {
  Ravlin::LevelSystem::LevelLoader& loader = StartLoader();
  Race(&loader);
  Ravlin::NumberSystem::CharacterNumberController& player = *loader.PlayerCharacter();
  world.Frames(2);
  const Vector3 heading = FlatHeading();
  // Pushes the stick up for a moment and checks that the player moved, that it moved up the
  // picture and that the heading did not change.
  const auto expectUpMovesUpTheScreen = [&](const char* when) {
    const Vector3 before = player.GetTransform().Position();
    HoldStick({0.0f, 1.0f});
    world.Seconds(0.3);
    ReleaseStick();
    world.Frames(1);
    const Vector3 after = player.GetTransform().Position();
    EXPECT_GT(Vector3::Distance(before, after), 1.0f) << when;
    // Both points are projected through the view as it is now, so the camera's own movement cannot
    // pass for movement of the player.
    EXPECT_GT(ScreenHeight(after) - ScreenHeight(before), 0.01f) << when;
    EXPECT_NEAR(Vector3::Distance(FlatHeading(), heading), 0.0f, 1e-4f) << when;
  };
  expectUpMovesUpTheScreen("at the start");

  HoldStick({0.0f, -1.0f});
  world.Seconds(0.4);
  ReleaseStick();
  world.Frames(1);
  // A dot product below -0.9 means the two directions are more than about 154 degrees apart.
  EXPECT_LT(Vector3::Dot(player.GetTransform().Forward(), heading), -0.9f) << "the player faces the camera";
  EXPECT_NEAR(Vector3::Distance(FlatHeading(), heading), 0.0f, 1e-4f);
  expectUpMovesUpTheScreen("after turning round");

  ASSERT_TRUE(player.character->SetFall(true, true));
  world.Seconds(0.1);
  EXPECT_TRUE(camera->Get<Engine::Camera>()->IsShaking()) << "a fall shakes the camera";
  world.Seconds(0.5);
  EXPECT_NEAR(Vector3::Distance(FlatHeading(), heading), 0.0f, 1e-4f) << "while lying";
  // With the two waits before it, 1.6 seconds pass after the fall, so the player is up again and
  // obeys the stick.
  world.Seconds(1.0);
  expectUpMovesUpTheScreen("after a fall");
}

TEST_F(RacingCameraTest, WhileThePlayerDropsOffTheLevelItKeepsLookingAtTheFloorAndShakesOnce) {
  Ravlin::LevelSystem::LevelLoader& loader = StartLoader();
  Race(&loader);
  Ravlin::NumberSystem::CharacterNumberController& player = *loader.PlayerCharacter();
  world.Frames(2);
  const Engine::Quaternion facing = View().Rotation();
  // Off the first stage's left edge, over the gap.
  player.GetTransform().SetPosition({-12.0f, 0.0f, 0.0f});
  auto& lens = *camera->Get<Engine::Camera>();
  int frames = 0;
  // Advances frame by frame and stops at the first shake, so the player's height can be checked at
  // that very moment. The limit of 60 frames keeps the loop finite.
  for (; frames < 60 && !lens.IsShaking(); ++frames) world.Frames(1);
  EXPECT_GT(frames, 3) << "not before it drops";
  EXPECT_LT(player.GetTransform().Position().y, -0.3f) << "as it drops";
  world.Seconds(0.6);
  ASSERT_LT(player.GetTransform().Position().y, -3.0f);
  EXPECT_FALSE(lens.IsShaking()) << "one shake, not one per frame";
  // The floor is at height 0 and the offset adds 10; a camera that followed the falling player
  // would be more than 3 lower.
  EXPECT_NEAR(View().Position().y, 10.0f, 0.1f) << "it stays at the height of the floor the player left";
  // The middle of the picture lies on the floor's plane near the edge the player went over.
  const Vector3 looked = View().Position() + View().Forward() * (View().Position().y / -View().Forward().y);
  EXPECT_GT(looked.x, -12.5f);
  EXPECT_LT(looked.x, -9.0f);
  EXPECT_LT(Engine::Quaternion::Angle(View().Rotation(), facing), 1e-2f);
}

TEST_F(RacingCameraTest, OnceTheMatchIsDecidedItFramesTheWinnerInTheUpperMiddle) {
  Ravlin::LevelSystem::LevelLoader& loader = StartLoader();
  Race(&loader);
  Ravlin::NumberSystem::CharacterNumberController& player = *loader.PlayerCharacter();
  world.Frames(2);
  game->StartGame();
  game->WinGame();
  world.Seconds(4.0);
  const Vector3 feet = player.GetTransform().Position();
  // The course runs along +z, so a heading near -z means the camera has swung round to face the
  // winner.
  EXPECT_LT(Ravlin::Core::FlatUnitOrZero(View().Forward()).z, -0.9f) << "it looks back along the course";
  const float top = std::tan(30.0f * 3.14159265f / 180.0f);
  // A point 1 unit above the feet stands for the middle of the figure. With the top edge at about
  // 0.577, it has to lie between roughly 0.058 and 0.346.
  const float middle = ScreenHeight(feet + Vector3{0.0f, 1.0f, 0.0f});
  EXPECT_GT(middle, 0.1f * top) << "above the picture's middle, clear of the buttons";
  EXPECT_LT(middle, 0.6f * top) << "below the title";
  EXPECT_LT(ScreenHeight(feet), ScreenHeight(feet + Vector3{0.0f, 1.0f, 0.0f}));
}

TEST_F(RacingCameraTest, WithoutAPlayerItStaysWhereItIs) {
  // Read before the component is added, so that a jump on its first frame would be noticed too.
  const Vector3 where = View().Position();
  const Engine::Quaternion facing = View().Rotation();
  Race(nullptr);
  world.Frames(3);
  // Compared exactly, without a tolerance, because the camera must not be moved at all.
  EXPECT_EQ(View().Position(), where);
  EXPECT_EQ(View().Rotation(), facing);
}

}  // namespace
