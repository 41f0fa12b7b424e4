#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/TestWorld.h"

namespace {

using Engine::Animator;

class AnimatorTest : public ::testing::Test {
protected:
  AnimatorTest() {
    Engine::SceneObject& object = world.Create("Digit");
    object.SetActive(false);
    animator = &object.AddComponent<Animator>();
    animator->states = {"idle", "happy", "victory", "defeat"};
    animator->transitions = {{"Happy", "idle", "happy"}, {"Done", "", "idle"}};
    object.SetActive(true);
  }

  Testing::TestWorld world;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndPlaysKnownStates) {
  EXPECT_EQ(animator->CurrentState(), "idle");
  world.Frames(3);
  EXPECT_NEAR(animator->StateTime(), 3 / 60.0f, 1e-5f);
  animator->Play("victory");
  EXPECT_EQ(animator->CurrentState(), "victory");
  EXPECT_EQ(animator->StateTime(), 0.0f);

  animator->Play("dance");
  EXPECT_EQ(animator->CurrentState(), "victory");
  EXPECT_TRUE(world.LogLines().Contains(
      Engine::LogLevel::Error, "Animator on Digit: no state \"dance\"; expected one of idle, happy, victory, defeat"));
}

TEST_F(AnimatorTest, TriggersFireTheirTransitionOrExpireAtFrameEnd) {
  animator->SetTrigger("Happy");
  EXPECT_TRUE(animator->IsTriggerSet("Happy"));
  EXPECT_EQ(animator->CurrentState(), "idle");  // states change at the end of the frame
  world.Frames(1);
  EXPECT_EQ(animator->CurrentState(), "happy");
  EXPECT_FALSE(animator->IsTriggerSet("Happy"));

  // No transition from "happy" on this trigger: it is simply gone after the frame, and does not fire later.
  animator->SetTrigger("Happy");
  world.Frames(1);
  EXPECT_FALSE(animator->IsTriggerSet("Happy"));
  animator->Play("idle");
  world.Frames(1);
  EXPECT_EQ(animator->CurrentState(), "idle");

  animator->SetTrigger("Happy");
  animator->ResetTrigger("Happy");
  world.Frames(1);
  EXPECT_EQ(animator->CurrentState(), "idle");

  animator->Play("defeat");
  animator->SetTrigger("Done");  // a transition from any state
  world.Frames(1);
  EXPECT_EQ(animator->CurrentState(), "idle");
}

TEST_F(AnimatorTest, DampedFloatsApproachTheTargetSmoothly) {
  EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
  const float step = 1 / 60.0f;
  float previous = 0.0f;
  for (int frame = 0; frame < 6; ++frame) {  // 0.1 s: one damp time
    animator->SetFloat("Speed", 4.0f, 0.1f, step);
    const float now = animator->GetFloat("Speed");
    EXPECT_GT(now, previous);
    EXPECT_LT(now, 4.0f);
    previous = now;
  }
  EXPECT_NEAR(previous, 4.0f * (1.0f - std::exp(-1.0f)), 0.01f);
  for (int frame = 0; frame < 60; ++frame) animator->SetFloat("Speed", 4.0f, 0.1f, step);
  EXPECT_NEAR(animator->GetFloat("Speed"), 4.0f, 1e-3f);

  animator->SetFloat("Speed", 1.0f, 0.0f, step);  // no damping: at once
  EXPECT_EQ(animator->GetFloat("Speed"), 1.0f);
  animator->SetBool("IsFalling", true);
  EXPECT_TRUE(animator->GetBool("IsFalling"));
  EXPECT_FALSE(animator->GetBool("Unknown"));
}

}  // namespace
