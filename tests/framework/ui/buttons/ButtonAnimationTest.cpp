/*
 * Moves a pointer on and off a single menu button and reads the button's local scale to check its
 * hover and tap animations. The constructor stops game time, so the animations have to run on real
 * time to pass. Each `Pointer` call runs one frame, so the order of the calls is the order of
 * events the button sees.
 */
#include "framework/ui/buttons/ButtonAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/world/World.h"
#include "framework/ui/UiBuilder.h"
#include "tests/support/TestWorld.h"

namespace {

/// A button in the middle of the screen, answering the pointer while the game is paused.
class ButtonAnimationTest : public ::testing::Test {
protected:
  ButtonAnimationTest() {
    Velkor::UI::MenuDescription menu{"Pause", Velkor::UI::MenuLook::Plain};
    menu.buttons.emplace_back("Resume");
    auto& built = ui.AddMenu(menu);
    ui.SetStartMenu(built);
    ui.Finish();
    // The menu has a single button, so it is the first child of the menu's content.
    button = &Velkor::UI::UiBuilder::ContentOf(built).GetTransform().GetChild(0);
    world.World().Time().SetTimeScale(0.0f);
  }
  // y stays at mid-screen, so x alone decides the hit: 540 is over the button and 10 is off it.
  void Pointer(bool down, float x) {
    world.World().Input().SetPointer(down, {x, 960.0f});
    world.Frames(1);
  }
  float Scale() const { return button->LocalScale().x; }

  Testing::TestWorld world;
  Velkor::UI::UiBuilder ui{world.World()};
  Engine::Transform* button = nullptr;
};

TEST_F(ButtonAnimationTest, GrowsUnderThePointerAndShrinksBackOnRealTime) {
  Pointer(false, 540.0f);
  world.Seconds(0.25);
  EXPECT_FLOAT_EQ(Scale(), 1.1f);
  Pointer(false, 10.0f);
  world.Seconds(0.25);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ButtonAnimationTest, ATapSwingsTheScaleAroundOneAndSettlesOnIt) {
  Pointer(false, 540.0f);
  world.Seconds(0.25);
  Pointer(true, 540.0f);
  Pointer(false, 540.0f);
  float smallest = Scale();
  float largest = Scale();
  // Both extremes are gathered frame by frame, because the swing ends at 1 and a reading at the
  // end alone would miss it. The pointer still rests on the button, yet the expected end is 1.0,
  // not the hover's 1.1.
  for (int frame = 0; frame < 15; ++frame) {
    world.Frames(1);
    smallest = std::min(smallest, Scale());
    largest = std::max(largest, Scale());
  }
  EXPECT_LT(smallest, 1.0f);
  EXPECT_GT(largest, 1.0f);
  EXPECT_FLOAT_EQ(Scale(), 1.0f) << "back on its rest size, not the hover size";
}

TEST_F(ButtonAnimationTest, AFingerThatTapsAndLiftsLeavesTheButtonAtItsRestSize) {
  // A finger comes onto the button as it presses it: the hover's growth has barely begun when the tap lands.
  Pointer(true, 540.0f);
  Pointer(false, 540.0f);
  world.Seconds(0.5);
  EXPECT_FLOAT_EQ(Scale(), 1.0f) << "not left enlarged under a finger that is gone";
}

}  // namespace
