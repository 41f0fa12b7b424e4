// The slider and the on-screen joystick, driven through the pointer and the keys.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Slider.h"
#include "engine/world/World.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Key;
using Engine::Vector2;

class ControlsTest : public ::testing::Test {
protected:
  /// An element with a hit area, covering `size` units around the screen's centre.
  Engine::SceneObject& Area(Vector2 size) {
    Engine::SceneObject& object = world.Create("area");
    object.AddComponent<Engine::ScreenRect>().size = size;
    object.AddComponent<Engine::Image>();
    return object;
  }
  // Takes a point with y up and flips it, since the input counts y down from the top: in a window
  // 960 high, y 0 goes in as 960. The height is read on each call because some tests shrink the
  // window. The frame that follows lets the controls see the new state.
  void Pointer(bool down, Vector2 screen) {
    const float height = world.World().Screen().WindowSize().y;
    world.World().Input().SetPointer(down, {screen.x, height - screen.y});
    world.Frames(1);
  }
  // Inside the fixture this method hides the type of the same name, so the parameter has to be
  // spelled Engine::Key. Key::Up in the tests still finds the type, because a name before a double
  // colon is looked up without regard to functions.
  void Key(Engine::Key key, bool down) {
    world.World().Input().SetKey(key, down);
    world.Frames(1);
  }

  Testing::TestWorld world;
};

TEST_F(ControlsTest, DraggingAlongASliderSetsItsValueWithinTheRange) {
  auto& slider = Area({1000, 50}).AddComponent<Engine::Slider>();
  slider.maxValue = 10.0f;
  std::vector<float> reported;
  slider.onValueChanged.Subscribe([&](float value) { reported.push_back(value); });
  // The area spans x 40 to 1040. The press alone already sets a value: (540 - 40) / 1000 of the
  // range up to 10 is 5. Then 790 gives 7.5, and 1500 lies past the right end, so it is held at
  // 10. The release reports nothing.
  Pointer(true, {540, 960});
  Pointer(true, {790, 960});
  Pointer(true, {1500, 960});
  Pointer(false, {1500, 960});
  EXPECT_EQ(reported, (std::vector<float>{5.0f, 7.5f, 10.0f}));
}

TEST_F(ControlsTest, SliderValuesAreClampedAndNanOrAnEmptyRangeIsHarmless) {
  auto& slider = Area({1000, 50}).AddComponent<Engine::Slider>();
  slider.minValue = 2.0f;
  slider.maxValue = 4.0f;
  int changes = 0;
  slider.onValueChanged.Subscribe([&](float) { ++changes; });
  slider.SetValue(9.0f);
  EXPECT_EQ(slider.Value(), 4.0f);
  // NaN is dropped and 4 is already the value, so neither call adds to the one change counted when
  // 9 was clamped to 4.
  slider.SetValue(std::numeric_limits<float>::quiet_NaN());
  slider.SetValue(4.0f);
  EXPECT_EQ(slider.Value(), 4.0f);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(slider.NormalizedValue(), 1.0f);
  // With both ends equal there is no span to divide by: the value is pulled to 3, the normalized
  // value is 0, and a press leaves the value alone.
  slider.minValue = slider.maxValue = 3.0f;
  slider.SetValue(7.0f);
  EXPECT_EQ(slider.Value(), 3.0f);
  EXPECT_EQ(slider.NormalizedValue(), 0.0f);
  Pointer(true, {600, 960});
  Pointer(false, {600, 960});
  EXPECT_EQ(slider.Value(), 3.0f);
}

TEST_F(ControlsTest, TheJoystickFloatsToThePressAndReportsTheDeflection) {
  // A half-size window: 100 layout units of travel are 50 pixels.
  world.World().Screen().SetWindowSize(540, 960);
  // The size is added to the span between the anchors, so 0 x 0 with anchors from corner to corner
  // covers the whole window.
  auto& joystick = Area({0, 0}).AddComponent<Engine::OnScreenJoystick>();
  auto& area = *joystick.Get<Engine::ScreenRect>();
  area.anchorMin = {0, 0};
  area.anchorMax = {1, 1};
  std::vector<bool> presses;
  joystick.onPress.Subscribe([&](bool pressed) { presses.push_back(pressed); });
  // The point of the press becomes the stick's centre, hence no deflection yet. Moving 25 of the
  // 50 pixels then gives 0.5.
  Pointer(true, {100, 100});
  EXPECT_EQ(joystick.Direction(), Vector2::Zero());
  Pointer(true, {125, 100});
  EXPECT_NEAR(joystick.Horizontal(), 0.5f, 1e-5f);
  EXPECT_NEAR(joystick.Vertical(), 0.0f, 1e-5f);
  Pointer(true, {100, 0});  // past the range: held at full deflection
  EXPECT_NEAR(joystick.Vertical(), -1.0f, 1e-5f);
  Pointer(false, {100, 0});
  EXPECT_EQ(joystick.Direction(), Vector2::Zero());
  // Moves while held do not report again: four pointer steps give one press and one release.
  EXPECT_EQ(presses, (std::vector<bool>{true, false}));
}

TEST_F(ControlsTest, TheJoysticksVisualsShowOnlyWhileItIsPressed) {
  Engine::SceneObject& area = Area({400, 400});
  auto& joystick = area.AddComponent<Engine::OnScreenJoystick>();
  Engine::SceneObject& base = world.Create("base", &area.GetTransform());
  Engine::SceneObject& handle = world.Create("handle", &base.GetTransform());
  joystick.background = &base.AddComponent<Engine::ScreenRect>();
  joystick.handle = &handle.AddComponent<Engine::ScreenRect>();
  world.Frames(1);
  EXPECT_FALSE(base.ActiveSelf());
  EXPECT_FALSE(handle.ActiveSelf());
  Pointer(true, {540, 960});
  EXPECT_TRUE(base.ActiveInHierarchy());
  EXPECT_TRUE(handle.ActiveInHierarchy());
  Pointer(false, {540, 960});
  EXPECT_FALSE(base.ActiveSelf());
  Key(Key::Up, true);
  EXPECT_TRUE(base.ActiveSelf()) << "the keys press it too";
  // Up is still held here, so it is the disabling that hides the base, and it does so without a
  // frame in between.
  joystick.SetEnabled(false);
  EXPECT_FALSE(base.ActiveSelf());
  EXPECT_TRUE(area.ActiveSelf()) << "the stick's own object stays";
}

TEST_F(ControlsTest, ArrowKeysAndLettersDriveTheJoystick) {
  auto& joystick = Area({100, 100}).AddComponent<Engine::OnScreenJoystick>();
  std::vector<bool> presses;
  joystick.onPress.Subscribe([&](bool pressed) { presses.push_back(pressed); });
  struct KeyCase {
    Engine::Key key;
    Vector2 direction;
  };
  const KeyCase cases[] = {{Key::Right, {1, 0}}, {Key::D, {1, 0}}, {Key::Left, {-1, 0}}, {Key::A, {-1, 0}},
                           {Key::Up, {0, 1}},    {Key::W, {0, 1}}, {Key::Down, {0, -1}}, {Key::S, {0, -1}}};
  for (const KeyCase& c : cases) {
    Key(c.key, true);
    EXPECT_EQ(joystick.Direction(), c.direction);
    Key(c.key, false);
    EXPECT_EQ(joystick.Direction(), Vector2::Zero());
  }
  EXPECT_EQ(presses.size(), 16u);
  EXPECT_EQ(joystick.background, nullptr) << "keys drive a stick without visuals too";
  // W goes down without a frame of its own, so the next frame sees W and D together. Their sum (1,
  // 1) is brought to length 1, about 0.707 on both axes.
  world.World().Input().SetKey(Key::W, true);
  Key(Key::D, true);
  EXPECT_NEAR(joystick.Direction().Magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(joystick.Horizontal(), std::sqrt(0.5f), 1e-5f);
}

TEST_F(ControlsTest, KeysShowTheStickAtItsRestPlaceNotWhereTheLastPressLeftIt) {
  world.World().Screen().SetWindowSize(540, 960);
  auto& joystick = Area({0, 0}).AddComponent<Engine::OnScreenJoystick>();
  auto& area = *joystick.Get<Engine::ScreenRect>();
  area.anchorMin = {0, 0};
  area.anchorMax = {1, 1};
  Engine::SceneObject& base = world.Create("base", &area.Object().GetTransform());
  auto& baseRect = base.AddComponent<Engine::ScreenRect>();
  baseRect.size = {200, 200};
  // Laid out at the bottom before the stick's first frame.
  baseRect.anchorMin = baseRect.anchorMax = {0.5f, 0.0f};
  baseRect.anchoredPosition = {0, 180};
  joystick.background = &baseRect;
  world.Frames(1);

  // In layout units the finger is at (540, 1200), far above the base's rest place at 180.
  Pointer(true, {270, 600});
  Pointer(false, {270, 600});
  EXPECT_NE(baseRect.anchoredPosition, Vector2(0, 180)) << "a press moves the base to the finger";
  Key(Key::Up, true);
  EXPECT_EQ(baseRect.anchoredPosition, Vector2(0, 180));
  EXPECT_EQ(joystick.Direction(), Vector2(0, 1));
  Key(Key::Up, false);
}

}  // namespace
