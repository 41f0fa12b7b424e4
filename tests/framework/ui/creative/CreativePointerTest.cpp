/*
 * Checks a hand that follows the pointer: without demonstration set it deactivates its own object,
 * and with it the hand tracks the pointer, shows while pressed and leaves a growing ring at the
 * press. The fixture wires the hand and its ring, then the tests set the pointer's state and run
 * frames before reading rectangles. Pointer input counts y from the window's top and rectangles
 * count it from the screen's bottom, so an expected height is 960 minus the input.
 */
#include "framework/ui/creative/CreativePointer.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenRect.h"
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

/// A demonstration hand on a 540 x 960 window, with one ring; the hand's rectangle sits in the middle at first.
class DemonstrationTest : public testing::Test {
protected:
  DemonstrationTest() {
    world.World().Screen().SetWindowSize(540.0f, 960.0f);
    // The fields are filled in while the object is inactive, so that the enabling at the end
    // already finds demonstration set; otherwise the hand would switch its object off.
    object.SetActive(false);
    object.AddComponent<Engine::ScreenRect>();
    hand.demonstration = true;
    hand.pointer = &object.AddComponent<Engine::ScreenGroup>();
    hand.pointer->alpha = 0.0f;
    Engine::SceneObject& ringObject = world.Create("Ring");
    ringObject.AddComponent<Engine::ScreenRect>();
    ring = &ringObject.AddComponent<Engine::Image>();
    hand.clicks.emplace_back(ring);
    object.SetActive(true);
  }

  // Members are initialised in this order, before the constructor's body: the object needs the
  // world and the hand needs the object.
  Testing::FrameworkWorld world;
  Engine::SceneObject& object = world.Create("Hand");
  CreativePointer& hand = object.AddComponent<CreativePointer>();
  Engine::Image* ring = nullptr;
};

TEST_F(DemonstrationTest, TheHandFollowsThePointerOnTheScreenAndShowsWhileItIsHeld) {
  // 100 pixels from the window's top is 860 from the screen's bottom.
  world.World().Input().SetPointer(true, {300.0f, 100.0f});
  world.Frames(60);
  EXPECT_TRUE(object.ActiveSelf());
  EXPECT_NEAR(hand.pointer->alpha, 1.0f, 1e-3f);
  const auto* rect = object.Get<Engine::ScreenRect>();
  EXPECT_NEAR(rect->PivotOnScreen().x, 300.0f, 0.5f);
  EXPECT_NEAR(rect->PivotOnScreen().y, 860.0f, 0.5f);
  const auto corners = rect->ScreenCorners();
  EXPECT_NEAR((corners[0].y + corners[2].y) / 2.0f, 860.0f, 0.5f) << "drawn where the pointer is";

  // The axis scales the position first and the offset is added after: x is 300 * 0.5 + 10 = 160, y
  // is 860 * 1 - 60 = 800.
  hand.axis = {0.5f, 1.0f};
  hand.offset = {10.0f, -60.0f};
  world.Frames(60);
  EXPECT_NEAR(rect->PivotOnScreen().x, 160.0f, 0.5f);
  EXPECT_NEAR(rect->PivotOnScreen().y, 800.0f, 0.5f);

  world.World().Input().SetPointer(false, {300.0f, 100.0f});
  world.Frames(60);
  EXPECT_NEAR(hand.pointer->alpha, 0.0f, 1e-3f);
}

TEST_F(DemonstrationTest, APressLeavesAGrowingRingWhereThePointerIsOnTheScreen) {
  world.World().Input().SetPointer(true, {120.0f, 900.0f});
  world.Frames(1);
  const Engine::Vector2 at = ring->Get<Engine::ScreenRect>()->PivotOnScreen();
  // A single frame has to place the ring, at 960 - 900 = 60 from the bottom.
  EXPECT_NEAR(at.x, 120.0f, 1e-3f);
  EXPECT_NEAR(at.y, 60.0f, 1e-3f);
  world.Seconds(1.1);
  EXPECT_NEAR(ring->GetTransform().LocalScale().x, hand.clickMaxScale, 1e-3f);
}

}  // namespace
