/*
 * Checks the move, rotate and scale loops against the sine wave they share. The first test runs
 * all three through one table, on game time and on real time; the others use single loops to check
 * the range of a move, poses written in world space, and what enabling again does to the timer.
 * Each case builds its own world, sets the loop up on an inactive object and only then activates
 * it.
 */
#include "animation/loops/SineAnimationLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "animation/loops/MoveAnimationLoop.h"
#include "animation/loops/RotateAnimationLoop.h"
#include "animation/loops/ScaleAnimationLoop.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Lumora::Modules::AnimationSystem::MoveAnimationLoop;
using Lumora::Modules::AnimationSystem::RotateAnimationLoop;
using Lumora::Modules::AnimationSystem::ScaleAnimationLoop;
using Lumora::Modules::AnimationSystem::SineAnimationLoop;

// The wave is sin(5 * timer), so one full turn takes 2 * pi / 5, about 1.257 seconds.
constexpr float Period = 2.0f * std::numbers::pi_v<float> / 5.0f;

/// An object away from the origin, turned and scaled, so every rest pose is its own.
Engine::SceneObject& Token(Testing::TestWorld& world) {
  Engine::SceneObject& object = world.Create("Token");
  // Inactive while the test poses it and sets the loop's fields, so that the loop starts with
  // those values once the object is activated.
  object.SetActive(false);
  object.GetTransform().SetLocalPosition({1, 2, 3});
  object.GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
  object.GetTransform().SetLocalScale({1, 1, 1});
  return object;
}

/// One kind of loop: how to add it, and how far its object stands from its rest pose along the wave (in the
/// loop's own unit, signed, for a magnitude of 1 on the axis it is read on).
struct LoopCase {
  const char* name;
  SineAnimationLoop& (*add)(Engine::SceneObject&);
  float (*offset)(const Engine::SceneObject&);
};

// Each offset subtracts the rest pose that Token sets: a y of 3 reads as 1 for the move, and an x
// scale of 1.2 reads as 0.2.
const LoopCase Loops[] = {
    {"move", [](Engine::SceneObject& o) -> SineAnimationLoop& { return o.AddComponent<MoveAnimationLoop>(); },
     [](const Engine::SceneObject& o) { return o.GetTransform().LocalPosition().y - 2.0f; }},
    {"rotate",
     [](Engine::SceneObject& o) -> SineAnimationLoop& {
       auto& loop = o.AddComponent<RotateAnimationLoop>();
       // Leaves only the turn about x, so that a single signed angle describes the whole offset.
       loop.magnitudeY = loop.magnitudeZ = 0.0f;
       return loop;
     },
     [](const Engine::SceneObject& o) {
       // About the object's own x axis, after its rest turn of 90 degrees about y.
       const Quaternion offset = Quaternion::Inverse(Quaternion::Euler(0, 90, 0)) * o.GetTransform().LocalRotation();
       // A turn by an angle a about x takes up to (0, cos a, sin a), so atan2 of z and y gives a
       // back with its sign.
       const Vector3 up = offset * Vector3::Up();
       return std::atan2(up.z, up.y) * 180.0f / std::numbers::pi_v<float>;
     }},
    {"scale", [](Engine::SceneObject& o) -> SineAnimationLoop& { return o.AddComponent<ScaleAnimationLoop>(); },
     [](const Engine::SceneObject& o) { return o.GetTransform().LocalScale().x - 1.0f; }},
};

// Reads the wave at its two peaks, where a wrong speed or amplitude shows, and then stops game
// time to tell the two clocks apart.
TEST(SineAnimationLoop, EachLoopFollowsTheSineOfItsTimerOnTheClockItIsGiven) {
  for (const LoopCase& item : Loops) {
    for (bool timeIndependent : {false, true}) {
      SCOPED_TRACE(std::string(item.name) + (timeIndependent ? " on real time" : " on game time"));
      Testing::TestWorld world;
      Engine::SceneObject& token = Token(world);
      SineAnimationLoop& loop = item.add(token);
      loop.timeIndependent = timeIndependent;
      token.SetActive(true);
      // A quarter of the way round, then three quarters: the two ends of the swing.
      world.Seconds(Period / 4.0);
      // The first check compares with the loop's own timer and can be tight; the next compares
      // with the ideal peak and is looser, as whole frames need not land exactly on a quarter
      // period.
      EXPECT_NEAR(item.offset(token), std::sin(loop.Timer() * 5.0f), 2e-3f);
      EXPECT_NEAR(item.offset(token), 1.0f, 0.02f);
      world.Seconds(Period / 2.0);
      EXPECT_NEAR(item.offset(token), -1.0f, 0.02f);

      world.World().Time().SetTimeScale(0.0f);
      const float paused = item.offset(token);
      // On real time this last quarter takes the wave from -1 back to about 0, a change of 1 that
      // is well clear of the 0.5 asked for.
      world.Seconds(Period / 4.0);
      if (timeIndependent) {
        EXPECT_GT(std::abs(item.offset(token) - paused), 0.5f) << "goes on while the game is paused";
      } else {
        EXPECT_EQ(item.offset(token), paused) << "stands still with game time";
      }
    }
  }
}

TEST(SineAnimationLoop, AMoveOfHalfAUnitUpBobsAroundItsRestPositionOnly) {
  Testing::TestWorld world;
  Engine::SceneObject& token = Token(world);
  auto& loop = token.AddComponent<MoveAnimationLoop>();
  loop.magnitudeX = 0.0f;
  loop.magnitudeY = 0.5f;
  loop.magnitudeZ = 0.0f;
  token.SetActive(true);
  // Both start outside the range the object can reach, so the first frame replaces them.
  float lowest = 10.0f;
  float highest = -10.0f;
  for (int frame = 0; frame < 80; ++frame) {
    world.Frames(1);
    const Vector3 at = token.GetTransform().LocalPosition();
    lowest = std::min(lowest, at.y);
    highest = std::max(highest, at.y);
    // Compared exactly, because an axis with magnitude 0 must not drift at all.
    EXPECT_EQ(at.x, 1.0f);
    EXPECT_EQ(at.z, 3.0f);
  }
  // The rest height is 2, so half a unit either way gives 1.5 and 2.5.
  EXPECT_NEAR(lowest, 1.5f, 1e-3f);
  EXPECT_NEAR(highest, 2.5f, 1e-3f);
}

TEST(SineAnimationLoop, WorldPosesAreTakenAndWrittenInTheWorld) {
  Testing::TestWorld world;
  Engine::SceneObject& parent = world.Create("Parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  // With the parent turned a quarter about z, its own y axis lies along the world's x. A move
  // written in local space would therefore change x and leave y alone.
  parent.GetTransform().SetRotation(Quaternion::Euler(0, 0, 90));
  Engine::SceneObject& token = world.Create("Token", &parent.GetTransform());
  token.SetActive(false);
  auto& move = token.AddComponent<MoveAnimationLoop>();
  move.local = false;
  move.magnitudeX = move.magnitudeZ = 0.0f;
  auto& rotate = token.AddComponent<RotateAnimationLoop>();
  rotate.local = false;
  token.SetActive(true);
  // A quarter period brings the sine to about 1, so the object should stand one unit above its
  // rest height of 0.
  world.Seconds(Period / 4.0);
  EXPECT_NEAR(token.GetTransform().Position().x, 10.0f, 1e-3f);
  EXPECT_NEAR(token.GetTransform().Position().y, 1.0f, 0.02f) << "up in the world, not along the parent's turned y";
  // Read from the timer rather than taken as 1, so the expected turn matches the frame actually
  // reached: s degrees on each axis, applied after the rest turn.
  const float s = std::sin(rotate.Timer() * 5.0f);
  EXPECT_LT(
      Quaternion::Angle(token.GetTransform().Rotation(), Quaternion::Euler(0, 0, 90) * Quaternion::Euler(s, s, s)),
      0.05f);
}

// Covers all four settings of the two flags. A random start wins whether or not reset is on, and
// reset alone gives zero.
TEST(SineAnimationLoop, EnablingAgainGoesOnResetsOrStartsAtRandom) {
  enum class Timer { Kept, Zero, Random };
  const struct {
    bool resetOnEnable;
    bool randomStart;
    Timer expected;
  } cases[] = {{false, false, Timer::Kept},
               {true, false, Timer::Zero},
               {true, true, Timer::Random},
               {false, true, Timer::Random}};
  for (const auto& item : cases) {
    SCOPED_TRACE(static_cast<int>(item.expected));
    Testing::TestWorld world;
    Engine::SceneObject& token = Token(world);
    auto& loop = token.AddComponent<MoveAnimationLoop>();
    loop.resetOnEnable = item.resetOnEnable;
    loop.randomStart = item.randomStart;
    token.SetActive(true);
    // Moves the timer away from zero before the stop, so that a kept timer can be told from a
    // reset one.
    world.Seconds(2.0);
    loop.SetEnabled(false);
    const Vector3 stopped = token.GetTransform().LocalPosition();
    const float kept = loop.Timer();
    // Time passes while the loop is disabled, which would show in the pose, or in the kept timer,
    // if the loop were still running.
    world.Seconds(0.5);
    EXPECT_EQ(token.GetTransform().LocalPosition(), stopped) << "disabled, the pose stays";
    // No frame runs between this and the checks below, so they see the timer just as enabling left
    // it.
    loop.SetEnabled(true);
    switch (item.expected) {
      case Timer::Kept:
        EXPECT_EQ(loop.Timer(), kept);
        break;
      case Timer::Zero:
        EXPECT_EQ(loop.Timer(), 0.0f);
        break;
      case Timer::Random:
        // The random start is checked by its range alone, above 0 and up to 1, since its exact
        // value is not fixed.
        EXPECT_GT(loop.Timer(), 0.0f);
        EXPECT_LE(loop.Timer(), 1.0f);
        break;
    }
  }
}

}  // namespace
