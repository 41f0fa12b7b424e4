/*
 * Checks when a creative pointer keeps its object active. Enabled without the demonstration flag,
 * it switches its own object off. With the flag set, it moves the object to the pointer position
 * fed into the world's input, fading its screen group in while the pointer is held and out after
 * release.
 */
#include "framework/ui/creative/CreativePointer.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/world/World.h"
#include "tests/framework/FrameworkWorld.h"

namespace {

using Velkor::CreativeSystem::CreativePointer;

TEST(CreativePointerTest, APointerPlacedActiveSwitchesItselfOffOnEnabling) {
  Testing::FrameworkWorld world;
  Engine::SceneObject& object = world.Create("Hand");
  auto& hand = object.AddComponent<CreativePointer>();
  hand.pointer = &object.AddComponent<Engine::ScreenGroup>();
  world.Frames(2);
  EXPECT_FALSE(object.ActiveSelf());
  EXPECT_FALSE(hand.IsActiveAndEnabled());
}

TEST(CreativePointerTest, InADemonstrationTheHandFollowsAndShowsWhileThePointerIsHeld) {
  Testing::FrameworkWorld world;
  Engine::SceneObject& object = world.Create("Hand");
  // The object stays inactive until demonstration, pointer and alpha are set, because enabling
  // without the flag would switch it off, as the test above shows.
  object.SetActive(false);
  auto& hand = object.AddComponent<CreativePointer>();
  hand.demonstration = true;
  hand.pointer = &object.AddComponent<Engine::ScreenGroup>();
  hand.pointer->alpha = 0.0f;
  object.SetActive(true);

  world.World().Input().SetPointer(true, {300.0f, 400.0f});
  // Sixty frames give the follow movement and the fade time to settle, hence the tolerances below.
  world.Frames(60);
  EXPECT_TRUE(object.ActiveSelf());
  EXPECT_NEAR(hand.pointer->alpha, 1.0f, 1e-3f);
  EXPECT_NEAR(object.GetTransform().Position().x, 300.0f, 0.5f);
  EXPECT_NEAR(object.GetTransform().Position().y, 400.0f, 0.5f);
  world.World().Input().SetPointer(false, {300.0f, 400.0f});
  world.Frames(60);
  EXPECT_NEAR(hand.pointer->alpha, 0.0f, 1e-3f);
}

}  // namespace
