/*
 * Steps a small simulated world frame by frame and checks how a character's motor behaves: gravity
 * and grounding, air control, pushing by rank, knock-back, falls, death from staying airborne and
 * shoving loose bodies. The tests place characters, request a movement or change a state, advance
 * whole frames and then read transform, velocity or events. Movement requests come before the
 * frame that applies them. Tests that depend on an exact duration replace the world's clock with
 * one whose step adds up without rounding.
 */
#include "game/core/Character.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/CapsuleController.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/time/Clock.h"
#include "game/core/Health.h"
#include "tests/game/LevelFixture.h"

namespace {

using Engine::Vector3;
using Ravlin::Core::Character;

// Turns speeds per second into distances per frame. The expected values hold only while the world
// steps at this same rate.
constexpr float FrameStep = 1.0f / 60.0f;
/// Far off the stage floor: nothing under the feet.
constexpr Vector3 InTheAir = {200.0f, 5.0f, 0.0f};

class CharacterTest : public Testing::LevelFixture {
protected:
  Character& Rival(Vector3 position, int priority = 0) { return *AddRival(position, priority).motor; }
  /// Frames until the character stands on the floor.
  void Settle() { world.Frames(10); }
};

TEST_F(CharacterTest, AGroundedCharacterIsPressedDownAndFallsFromThereWhenItLeavesTheGround) {
  Character& character = Rival({0.0f, 0.0f, 0.0f});
  Settle();
  ASSERT_TRUE(character.IsGrounded());
  // On the ground the downward force is a constant -5 and does not build up from frame to frame.
  EXPECT_EQ(character.GravityForce(), Vector3(0.0f, -5.0f, 0.0f));
  EXPECT_NEAR(character.GetTransform().Position().y, 0.0f, 0.1f);

  std::vector<bool> changes;
  // Subscribed after settling, so that landing on the floor is not recorded and the list holds
  // just the change caused by the jump into the air.
  character.OnIsGroundedChangedEvent.Subscribe([&changes](bool grounded) { changes.push_back(grounded); });
  character.GetTransform().SetPosition(InTheAir);
  world.Frames(1);
  EXPECT_FALSE(character.IsGrounded());
  // The fall continues from the press-down value instead of from zero: one frame adds 15 / 60 =
  // 0.25, which gives -5.25.
  EXPECT_NEAR(character.GravityForce().y, -5.0f - 15.0f * FrameStep, 1e-5f);
  EXPECT_EQ(character.GravityForce().x, 0.0f);
  EXPECT_EQ(changes, std::vector<bool>{false});
}

TEST_F(CharacterTest, OwnMovementInTheAirIsHalved) {
  Character& character = Rival(InTheAir);
  world.Frames(1);
  // Read after a first frame, so that the measured distance covers just the frame that carries the
  // request.
  const float before = character.GetTransform().Position().x;
  character.MoveController({0.2f, 0.0f, 0.0f});
  world.Frames(1);
  EXPECT_NEAR(character.GetTransform().Position().x - before, 0.1f, 1e-4f);
  // The frame uses up the request; a caller has to ask again each frame to keep moving.
  EXPECT_EQ(character.MovementsMotion(), Vector3::Zero());
}

TEST_F(CharacterTest, OnlyAHigherRankPushesAndAPushedCharacterCannotOutwalkThePush) {
  struct Case {
    int pusherPriority;
    float pushedOwnSpeed;  // towards the pusher
    float pushedSpeed;     // along the push, once they touch
  };
  const Case cases[] = {
      {0, 0.0f, 0.0f},  // equal ranks never push
      {1, 0.0f, 2.0f},  // pushed away at pushOtherCharacterForce
      {1, 3.0f, 2.0f},  // an own step longer than the push is dropped
      {1, 1.0f, 1.0f},  // a shorter one adds to the push
  };
  int lane = 0;
  for (const Case& item : cases) {
    SCOPED_TRACE("pusher priority " + std::to_string(item.pusherPriority) + ", own speed " +
                 std::to_string(item.pushedOwnSpeed));
    // Characters of earlier cases stay in the world. Lanes at x = -20, -12, -4 and 4 keep the
    // pairs from touching each other.
    const float x = -20.0f + 8.0f * static_cast<float>(lane++);
    Character& pusher = Rival({x, 0.0f, 0.0f}, item.pusherPriority);
    Character& pushed = Rival({x, 0.0f, 0.95f}, 0);
    Settle();
    float speed = 0.0f;
    // At speed 4 the pusher covers up to 4 * 20 / 60 = 1.33 in these frames, more than the 0.95
    // between the centres, so the two do meet. Each frame overwrites `speed`, and the last one
    // counts.
    for (int frame = 0; frame < 20; ++frame) {
      pusher.MoveController({0.0f, 0.0f, 4.0f * FrameStep});
      // The minus sign walks it against the push. With own speed 1 the result is 2 - 1 = 1; with 3
      // the own step exceeds the push and is ignored, which leaves 2.
      pushed.MoveController({0.0f, 0.0f, -item.pushedOwnSpeed * FrameStep});
      world.Frames(1);
      speed = pushed.Controller()->Velocity().z;
    }
    EXPECT_NEAR(speed, item.pushedSpeed, 0.05f);
  }
}

TEST_F(CharacterTest, AKnockBackOfFifteenDecaysBelowATenthInTwentyEightFramesAndThenStaysPut) {
  Character& character = Rival({0.0f, 0.0f, 0.0f});
  Settle();
  character.KnockBack({15.0f, 0.0f, 0.0f});
  int frames = 0;
  // The bound of 100 frames turns a knock-back that never decays into a failed check instead of an
  // endless loop.
  while (character.KnockBackVelocity().Magnitude() > 0.1f && frames < 100) {
    world.Frames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 28);
  const Vector3 remainder = character.KnockBackVelocity();
  // The velocity does not return to zero: once below the limit it keeps its leftover value but no
  // longer moves the character. Code asking whether a knock-back is running must compare with a
  // threshold.
  EXPECT_GT(remainder.x, 0.0f);
  const float x = character.GetTransform().Position().x;
  world.Frames(5);
  EXPECT_EQ(character.KnockBackVelocity(), remainder);
  EXPECT_NEAR(character.GetTransform().Position().x, x, 1e-4f);
}

TEST_F(CharacterTest, SetFallAnswersAsTheRulesSay) {
  struct Case {
    bool canFall;
    bool alreadyFalling;
    bool fall;
    bool force;
    bool answer;
    bool fallingAfter;
    std::vector<bool> events;
  };
  // Without force, `canFall` blocks a start and a running fall cannot be ended. Force overrides
  // both. Ending a fall that is not running answers no, and an event is raised just when the state
  // really changes.
  const Case cases[] = {
      {false, false, true, false, true, false, {}},  // cannot fall, yet answers yes
      {false, false, true, true, true, true, {true}}, {true, false, true, false, true, true, {true}},
      {true, true, true, false, false, true, {}},     {true, true, false, true, true, false, {false}},
      {true, false, false, false, false, false, {}},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(testing::Message() << "canFall " << item.canFall << ", falling " << item.alreadyFalling << ", fall "
                                    << item.fall << ", force " << item.force);
    // No frame runs in this test, so characters left on the same spot by earlier cases cannot push
    // each other.
    Character& character = Rival({0.0f, 0.0f, 0.0f});
    // Started before the subscription, so `events` holds just what the call under test raises, and
    // with force while `canFall` is not yet set for the case.
    if (item.alreadyFalling) character.SetFall(true, true);
    character.canFall = item.canFall;
    std::vector<bool> events;
    character.OnFallEvent.Subscribe([&events](bool falling) { events.push_back(falling); });
    EXPECT_EQ(character.SetFall(item.fall, item.force), item.answer);
    EXPECT_EQ(character.IsFalling(), item.fallingAfter);
    EXPECT_EQ(events, item.events);
  }
}

TEST_F(CharacterTest, AFallEndsOnTheFirstFrameItHasLastedFallFor) {
  Character& character = Rival({0.0f, 0.0f, 0.0f});
  // A step of 1/16 s sums to exactly the second of `fallFor`.
  world.World().SetClock(std::make_unique<Engine::VirtualClock>(1.0 / 16.0));
  std::vector<bool> events;
  character.OnFallEvent.Subscribe([&events](bool falling) { events.push_back(falling); });
  character.SetFall(true, false);
  // 15 / 16 = 0.9375 s is still short of the second; the sixteenth frame reaches it exactly and
  // ends the fall.
  world.Frames(15);
  EXPECT_TRUE(character.IsFalling());
  world.Frames(1);
  EXPECT_FALSE(character.IsFalling());
  EXPECT_EQ(events, (std::vector<bool>{true, false}));
}

TEST_F(CharacterTest, AirborneForExactlyTwoSecondsSurvivesLongerDiesOnlyWithTheGameOn) {
  // A step of 1/16 s sums to exactly 2 s.
  world.World().SetClock(std::make_unique<Engine::VirtualClock>(1.0 / 16.0));
  Character& off = Rival(InTheAir);
  Character& on = Rival(InTheAir + Vector3(10.0f, 0.0f, 0.0f));
  on.StartGame();
  // 32 / 16 = 2 s exactly is survived, since the limit must be exceeded; frame 33 brings 2.0625 s
  // and death. A fall, by contrast, ends on reaching its time.
  world.Frames(32);
  EXPECT_TRUE(on.GetHealth()->IsAlive());
  world.Frames(1);
  EXPECT_FALSE(on.GetHealth()->IsAlive());
  EXPECT_FALSE(on.IsGameOn());
  EXPECT_TRUE(off.GetHealth()->IsAlive());
  // Its airborne time kept counting: the frame the game starts, it dies.
  off.StartGame();
  world.Frames(1);
  EXPECT_FALSE(off.GetHealth()->IsAlive());
}

TEST_F(CharacterTest, LooseBodiesArePushedUnlessHitMovingSteeplyDown) {
  Character& character = Rival({0.0f, 0.0f, 0.0f});
  Engine::SceneObject& crate = world.Create("Crate");
  crate.GetTransform().SetPosition({0.0f, 0.5f, 1.2f});
  crate.AddComponent<Engine::BoxCollider>();
  auto& body = crate.AddComponent<Engine::PhysicsBody>();
  // Without gravity a vertical velocity could come just from the push, which the last check rules
  // out.
  body.useGravity = false;
  Settle();
  character.MoveController({0.0f, 0.0f, 0.2f});
  world.Frames(1);
  // The step of 0.2 in one frame equals 12 per second, so the 2 is a push strength of its own and
  // not the walking speed handed on.
  EXPECT_NEAR(body.Velocity().z, 2.0f, 1e-3f);
  EXPECT_EQ(body.Velocity().y, 0.0f);
}

TEST_F(CharacterTest, ACharacterWithoutItsCompanionsSaysSoOnceAndStandsStill) {
  Engine::SceneObject& object = world.Create("Lonely");
  // Added to a bare object instead of through a builder, so neither companion component is there.
  auto& character = object.AddComponent<Character>();
  character.MoveController({1.0f, 0.0f, 0.0f});
  world.Frames(3);
  // Three frames ran, yet the message appears once: it is not repeated every frame.
  EXPECT_EQ(world.LogLines().Count("Character on Lonely: needs a Health and a CapsuleController"), 1u);
  EXPECT_EQ(object.GetTransform().Position(), Vector3::Zero());
  EXPECT_FALSE(character.IsMoving());
  EXPECT_EQ(character.Damage({10.0f, nullptr, {}}).ActualDamageAmount, 0.0f);
}

}  // namespace
