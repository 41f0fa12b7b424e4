/*
 * Presses the space key on a rig and checks that the widget named "Test" closes, opens again on
 * the next press, and flips only once while the key stays down.
 */
#include "framework/ui/widgets/Test.h"

#include <gtest/gtest.h>

#include "engine/world/World.h"
#include "tests/framework/ui/UiRig.h"

namespace {

using Velkor::UI::WidgetSystem::Widget;

TEST(DebugToggleTest, TheSpaceKeyTogglesTheWidgetNamedTest) {
  Testing::TestWorld world;
  Testing::UiRig ui{world};
  Widget& widget = ui.Add<Widget>("Test");
  Widget& other = ui.Add<Widget>("Other");
  ui.root.AddComponent<Velkor::Test>();
  ui.Start();
  // Ends with a frame in which the key is up, so that the next call counts as a new press.
  auto press = [&] {
    world.World().Input().SetKey(Engine::Key::Space, true);
    world.Frames(1);
    world.World().Input().SetKey(Engine::Key::Space, false);
    world.Frames(1);
  };
  press();
  EXPECT_FALSE(widget.IsActive());
  EXPECT_FALSE(widget.Object().ActiveSelf());
  press();
  EXPECT_TRUE(widget.IsActive());
  EXPECT_TRUE(other.IsActive()) << "only the widget named Test";
  world.World().Input().SetKey(Engine::Key::Space, true);
  world.Frames(2);
  EXPECT_FALSE(widget.IsActive()) << "a held key toggles once, not every frame";
}

}  // namespace
