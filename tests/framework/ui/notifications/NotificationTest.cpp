/*
 * Checks the life of a toast notification from Notify through its entry, stay and exit. A shared
 * rig supplies the manager, toast and animation, and the helpers read visibility, opacity and
 * height from them. The tests step real time to chosen points to see when a toast leaves, when a
 * new one replaces it, and how taps and swipes cut it short.
 */
#include "framework/ui/notifications/NotificationManager.h"

#include <gtest/gtest.h>

#include "engine/world/World.h"
#include "tests/framework/FrameworkWorld.h"
#include "tests/framework/ui/PopupRig.h"

namespace {

using Velkor::NotificationSystem::NotificationIconType;

class NotificationTest : public ::testing::Test {
protected:
  void SetUp() override {
    rig.Start();
    world.Frames(1);
  }
  bool Shown() const { return rig.toast->Object().ActiveSelf(); }
  float Opacity() const { return rig.toastAnimation->canvasGroup->alpha; }
  float Y() const { return rig.toastAnimation->rectTransform->anchoredPosition.y; }
  /// A drag on the toast from y 100 that moved `dy` pixels up.
  void Swipe(float dy) { rig.toast->OnDrag({{0.0f, 100.0f + dy}, {0.0f, 100.0f}, {}, true}); }

  Testing::FrameworkWorld world;
  // The rig is constructed from the world and must stay declared after it.
  Testing::PopupRig rig{world};
};

TEST_F(NotificationTest, AToastTakesThreeSecondsOfRealTimeEvenWhilePaused) {
  EXPECT_FALSE(Shown()) << "hidden by the module's set-up";
  world.World().Time().SetTimeScale(0.0f);
  rig.notifications->Notify("Test Notification");
  EXPECT_TRUE(Shown());
  EXPECT_EQ(rig.toast->text->text, "Test Notification");
  EXPECT_EQ(rig.toast->iconImage->sprite, "bell");
  EXPECT_EQ(rig.toast->iconImage->Get<Engine::ScreenRect>()->size, (Engine::Vector2{90.0f, 80.0f}));

  world.Seconds(0.55);
  EXPECT_FLOAT_EQ(Opacity(), 1.0f);
  EXPECT_FLOAT_EQ(Y(), 0.0f);
  // The clock is at 2.85 seconds, inside the exit; the next 0.2 bring it to 3.05, past the three
  // seconds.
  world.Seconds(2.3);
  EXPECT_TRUE(rig.notifications->IsNotifying());
  EXPECT_LT(Opacity(), 1.0f) << "leaving";
  world.Seconds(0.2);
  EXPECT_FALSE(rig.notifications->IsNotifying());
  EXPECT_FALSE(Shown());
}

TEST_F(NotificationTest, AForcedToastReplacesTheOneShownAndAnUnforcedOneIsDropped) {
  rig.notifications->Notify("First");
  world.Seconds(2.0);
  rig.notifications->Notify("Dropped", NotificationIconType::Idle, false);
  EXPECT_EQ(rig.toast->text->text, "First");

  rig.notifications->Notify("Second", NotificationIconType::Warning);
  EXPECT_EQ(rig.toast->text->text, "Second");
  EXPECT_EQ(rig.toast->iconImage->sprite, "") << "Warning has no icon";
  EXPECT_EQ(rig.toast->iconImage->Get<Engine::ScreenRect>()->size, (Engine::Vector2{90.0f, 80.0f}))
      << "no picture keeps the icon's size";
  // This is 4.8 seconds after First, which would have ended at 3.0, but just 2.8 after Second.
  // Another 0.3 passes Second's own end.
  world.Seconds(2.8);
  EXPECT_TRUE(Shown()) << "the timing started again";
  world.Seconds(0.3);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(rig.notifications->IsNotifying());
}

TEST_F(NotificationTest, ATapOrAnUpwardSwipeSendsTheToastAwayAndATapRestartsAForcedExit) {
  rig.notifications->Notify("Swipe me");
  world.Seconds(1.0);
  // A move of 40 down and one of 15 up are both refused, while 25 up is accepted below, so
  // direction and length both count.
  Swipe(-40.0f);
  Swipe(15.0f);
  world.Frames(2);
  EXPECT_FLOAT_EQ(Opacity(), 1.0f) << "downward and short swipes do nothing";

  Swipe(25.0f);
  // At about 1.25 seconds an untouched toast would still be fully opaque, so the lower opacity
  // comes from the swipe.
  world.Seconds(0.25);
  const float halfWay = Opacity();
  EXPECT_LT(halfWay, 1.0f);
  Swipe(40.0f);
  world.Frames(1);
  EXPECT_LT(Opacity(), halfWay) << "a swipe during a forced exit does nothing";

  // Unlike a swipe, a tap is accepted during a forced exit, so opacity jumps back up before
  // falling again.
  rig.toast->OnPointerClick({});
  world.Frames(1);
  EXPECT_GT(Opacity(), halfWay) << "a tap starts the exit again from full opacity";
  world.Seconds(0.6);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(rig.notifications->IsNotifying());
}

}  // namespace
