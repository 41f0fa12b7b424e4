// The demo played headless: keys steer the capsule into the zone and against the loose box, a tap brings
// the toast, and the slider's value outlives the run.
#include <gtest/gtest.h>

#include "app/demo/DemoPlayer.h"
#include "app/demo/DemoScene.h"
#include "app/demo/DemoZone.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenRect.h"
#include "tests/framework/FrameworkWorld.h"
#include "tests/framework/sound/RecordAudio.h"

namespace {

// Each test gets a fresh world with the demo already built in it. Members are destroyed in reverse
// order, so the demo goes before the world it was built in.
class DemoPlayTest : public testing::Test {
protected:
  Testing::FrameworkWorld test;
  App::DemoScene demo;

  // Not owned, and null until SetUp points it at the recording output; the sound test counts the
  // voices in it.
  Engine::NullAudioOutput* audio = nullptr;

  void SetUp() override {
    audio = &Testing::RecordAudio(test.World());
    // The window size and the recording output are set before Build, so the demo is built against
    // both.
    test.World().Screen().SetWindowSize(540.0f, 960.0f);
    demo.Build(test.World());
  }

  // EXPECT is used because the ASSERT macros only compile in functions that return void.
  Engine::SceneObject& Find(const std::string& name) {
    Engine::SceneObject* found = test.World().ActiveScene()->FindRoot(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }

  // The key state persists between frames, so one press lasts the whole time. The extra frame at
  // the end runs with the key up, so the release is seen before the caller checks anything.
  void Hold(Engine::Key key, double seconds) {
    test.World().Input().SetKey(key, true);
    test.Seconds(seconds);
    test.World().Input().SetKey(key, false);
    test.Frames(1);
  }

  /// Presses and releases the pointer over the rectangle's centre.
  void Tap(const Engine::ScreenRect& rect) {
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre. Corners count y
    // from the bottom and the pointer from the top: in the 960 high window a centre at y 140 is
    // tapped at 820.
    const auto corners = rect.ScreenCorners();
    const Engine::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
    const Engine::Vector2 window = {centre.x, test.World().Screen().WindowSize().y - centre.y};
    test.World().Input().SetPointer(true, window);
    test.Frames(1);
    test.World().Input().SetPointer(false, window);
    test.Frames(1);
  }
};

// At 4 m/s the first hold covers 2.4 m to x 2.4 and the second 3 m from z -1 to z 2, inside a zone
// that spans z 0.75 to 3.25. One more second upward leads to z 6, well past it.
TEST_F(DemoPlayTest, TheZoneLightsWhileTheCapsuleStandsInIt) {
  auto* zone = Find("Zone").Get<App::DemoZone>();
  auto* renderer = Find("Zone").Get<Engine::MeshRenderer>();
  test.Frames(10);
  EXPECT_FALSE(zone->IsLit());
  // From (0, -1) to the zone's middle at (2.5, 2): right, then up.
  Hold(Engine::Key::Right, 0.6);
  Hold(Engine::Key::Up, 0.75);
  EXPECT_TRUE(zone->IsLit());
  EXPECT_EQ(renderer->DrawnMaterial()->GetColor(Engine::Material::BaseColor), zone->litColor);
  Hold(Engine::Key::Up, 1.0);
  EXPECT_FALSE(zone->IsLit());
  EXPECT_EQ(renderer->DrawnMaterial()->GetColor(Engine::Material::BaseColor), zone->idleColor);
  // The count records entries, so it stays at 1 after the capsule has left.
  EXPECT_EQ(zone->Visits(), 1);
  EXPECT_NE(demo.Summary().find("entered the zone once"), std::string::npos) << demo.Summary();
}

TEST_F(DemoPlayTest, TheCapsuleShovesTheLooseBoxAndStopsAtWalls) {
  Engine::SceneObject& box = Find("Loose Box");
  const Engine::Vector3 boxStart = box.GetTransform().Position();
  test.Frames(10);
  // 0.62 s at 4 m/s is 2.48 m, from z -1 to 1.48, which is level with the box's middle at z 1.5.
  // The hold to the left then meets the box squarely.
  Hold(Engine::Key::Up, 0.62);
  Hold(Engine::Key::Left, 1.2);
  auto* player = Find("Player").Get<App::DemoPlayer>();
  EXPECT_GE(player->Pushes(), 1);
  EXPECT_LT(box.GetTransform().Position().x, boxStart.x - 0.3f) << "shoved to the left";
  // Far longer than the way to the left wall: the wall holds the capsule inside.
  Hold(Engine::Key::Down, 6.0);
  // Unhindered, 6 s would cover 24 m towards negative z. The near wall's inner face is at z -9,
  // centre -9.25 plus half its thickness of 0.5.
  EXPECT_GT(Find("Player").GetTransform().Position().z, -9.0f);
  EXPECT_GT(Find("Player").GetTransform().Position().y, 0.5f) << "still standing on the floor";
}

TEST_F(DemoPlayTest, ATapOnTheButtonBringsTheToastWhichThenGoesAway) {
  test.Frames(2);
  auto* toast = demo.Screen().toast.Get();
  auto* group = toast->Get<Engine::ScreenGroup>();
  EXPECT_EQ(group->alpha, 0.0f);
  Tap(*demo.Screen().toastButton->Get<Engine::ScreenRect>());
  EXPECT_EQ(toast->TimesShown(), 1);
  // The waits follow the toast's own timings, with a small margin so that a fade is over when it
  // is checked: first the move in, then the hold and the move out.
  test.Seconds(toast->moveSeconds + 0.1);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  EXPECT_EQ(toast->Get<Engine::ScreenRect>()->anchoredPosition, toast->shownPosition);
  test.Seconds(toast->holdSeconds + toast->moveSeconds + 0.2);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  EXPECT_FALSE(demo.Screen().joystick->IsPressed()) << "the button lies over the joystick's area";
}

TEST_F(DemoPlayTest, TheSliderKeepsItsValueInTheStore) {
  test.Frames(1);
  EXPECT_FLOAT_EQ(demo.Screen().slider->Value(), 0.5f);
  demo.Screen().slider->SetValue(0.8f);
  // The fallback 0.0 differs from the value set, so a missing key fails the check.
  EXPECT_FLOAT_EQ(test.World().Store().Load("DemoSliderValue", 0.0f), 0.8f);
  // A second scene in the same world shares its store, so 0.8 instead of the initial 0.5 shows
  // that Build picks up the saved value.
  App::DemoScene again;
  again.Build(test.World());
  test.Frames(1);
  EXPECT_FLOAT_EQ(again.Screen().slider->Value(), 0.8f);
}

TEST_F(DemoPlayTest, TapsAndStepsSoundThroughTheFrameworksSoundModule) {
  test.Frames(2);
  // Counts from the start of the test, not since the last call, so each clip's expected number is
  // a running total.
  const auto played = [&](const std::string& clip) {
    std::size_t count = 0;
    for (const auto& voice : audio->Voices()) count += voice.clipName == clip ? 1 : 0;
    return count;
  };
  EXPECT_EQ(played("StepClip"), 0u) << "standing still is silent";
  Hold(Engine::Key::Right, 1.1);  // 4.4 m at 4 m/s: five steps of 0.8 m
  EXPECT_EQ(played("StepClip"), 5u);
  Tap(*demo.Screen().toastButton->Get<Engine::ScreenRect>());
  EXPECT_EQ(played("ClickClip"), 1u);
  EXPECT_FALSE(test.LogLines().Contains(Engine::LogLevel::Error, "")) << "the framework below the demo is complete";
}

}  // namespace
