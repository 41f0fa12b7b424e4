/*
 * Checks a widget's open and close transitions by stepping the world's time. A request changes the
 * wanted visibility at once. With a handler, the state then passes through AnimateIn or AnimateOut
 * while a tween runs, and the tween's completion settles the state and, on closing, deactivates
 * the object. Without a handler, or when forced, the final state is reached within the call. Later
 * tests interrupt a running animation with another request, a stopped time scale or destruction.
 */
#include "framework/ui/widgets/Widget.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/world/World.h"
#include "framework/core/EnumText.h"
#include "framework/ui/widgets/WidgetAnimation.h"
#include "tests/framework/ui/UiRig.h"

namespace {

using Velkor::UI::WidgetSystem::Widget;
using Velkor::UI::WidgetSystem::WidgetAnimation;
using State = Widget::WidgetState;

constexpr double Animation = WidgetAnimation::Duration;

/// A widget below a registry, with the plain scale animation on its object or without a handler.
class WidgetTest : public ::testing::Test {
protected:
  // Adds the animation and sets the object's activity before `ui.Start()`, since set-up reads
  // both: the handler comes from the object's components and the first state from whether it is
  // shown.
  Widget& Build(bool animated, bool shown) {
    Widget& built = ui.Add<Widget>("Panel");
    if (animated) built.Object().AddComponent<WidgetAnimation>();
    built.Object().SetActive(shown);
    ui.Start();
    return built;
  }
  float Scale(const Widget& of) const { return of.GetTransform().LocalScale().x; }

  Testing::TestWorld world;
  Testing::UiRig ui{world};
};

TEST(WidgetStateTable, EveryRowWithAndWithoutAHandlerForcedAndNot) {
  enum class Call { Open, Close };
  struct Case {
    const char* row;
    bool handler;
    bool shownBefore;
    Call call;
    bool force;
    // The `Now` fields are checked right after the call, the `After` fields once an animation has
    // had time to finish.
    State stateNow;
    bool shownNow;
    bool animates;
    State stateAfter;
    bool shownAfter;
  };
  // A repeated request is not ignored when there is a handler: "close a closed widget again" goes
  // from InActive to AnimateOut on a hidden object, plays its tween and ends InActive.
  const Case cases[] = {
      {"open, no handler", false, false, Call::Open, false, State::Active, true, false, State::Active, true},
      {"open forced, no handler", false, false, Call::Open, true, State::Active, true, false, State::Active, true},
      {"open forced", true, false, Call::Open, true, State::Active, true, false, State::Active, true},
      {"open animated", true, false, Call::Open, false, State::AnimateIn, true, true, State::Active, true},
      {"open an open widget again", true, true, Call::Open, false, State::AnimateIn, true, true, State::Active, true},
      {"close, no handler", false, true, Call::Close, false, State::InActive, false, false, State::InActive, false},
      {"close forced", true, true, Call::Close, true, State::InActive, false, false, State::InActive, false},
      {"close animated", true, true, Call::Close, false, State::AnimateOut, true, true, State::InActive, false},
      {"close a closed widget again", true, false, Call::Close, false, State::AnimateOut, false, true, State::InActive,
       false},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.row);
    // A new world for each row, because `PlayingCount` covers the whole world and must not see
    // tweens of an earlier row.
    Testing::TestWorld world;
    Testing::UiRig ui{world};
    Widget& widget = ui.Add<Widget>("Panel");
    if (item.handler) widget.Object().AddComponent<WidgetAnimation>();
    widget.Object().SetActive(item.shownBefore);
    ui.Start();
    // Set-up takes the state from the object.
    EXPECT_EQ(widget.IsActive(), item.shownBefore);
    EXPECT_EQ(widget.State(), item.shownBefore ? State::Active : State::InActive);

    if (item.call == Call::Open) {
      widget.OpenWidget(item.force);
    } else {
      widget.CloseWidget(item.force);
    }
    EXPECT_EQ(widget.IsActive(), item.call == Call::Open) << "set before any animation runs";
    EXPECT_EQ(Velkor::Core::EnumText(widget.State()), Velkor::Core::EnumText(item.stateNow));
    EXPECT_EQ(widget.Object().ActiveSelf(), item.shownNow);
    EXPECT_EQ(world.World().Tweens().PlayingCount() > 0, item.animates);

    world.Seconds(Animation + 0.05);
    EXPECT_EQ(Velkor::Core::EnumText(widget.State()), Velkor::Core::EnumText(item.stateAfter));
    EXPECT_EQ(widget.Object().ActiveSelf(), item.shownAfter);
  }
}

TEST_F(WidgetTest, TheScaleAnimationRunsOnGameTime) {
  Widget& widget = Build(true, false);
  widget.OpenWidget();
  EXPECT_EQ(Scale(widget), 0.0f);
  // At a time scale of 0 a full second leaves both scale and state where they were; back at 1, the
  // opening still needs its whole duration.
  world.World().Time().SetTimeScale(0.0f);
  world.Seconds(1.0);
  EXPECT_EQ(Scale(widget), 0.0f);
  EXPECT_EQ(widget.State(), State::AnimateIn);
  world.World().Time().SetTimeScale(1.0f);
  world.Seconds(Animation + 0.05);
  EXPECT_EQ(Scale(widget), 1.0f);
  EXPECT_EQ(widget.State(), State::Active);
}

TEST_F(WidgetTest, AForcedCloseDuringTheOpeningStopsItForGood) {
  Widget& widget = Build(true, false);
  widget.OpenWidget();
  world.Seconds(0.1);
  // Forcing has to remove the running tween as well as set the state, or its completion would
  // later act on the closed widget.
  widget.CloseWidget(true);
  EXPECT_FALSE(widget.Object().ActiveSelf());
  EXPECT_EQ(widget.State(), State::InActive);
  EXPECT_EQ(world.World().Tweens().PlayingCount(), 0u);
  world.Seconds(1.0);
  EXPECT_EQ(widget.State(), State::InActive) << "the opening's completion never arrives";
}

TEST_F(WidgetTest, OpenedAgainWhileClosingTheOpeningRunsToItsEnd) {
  Widget& widget = Build(true, true);
  widget.CloseWidget();
  world.Seconds(0.1);
  widget.OpenWidget();
  EXPECT_EQ(widget.State(), State::AnimateIn);
  // The closing began 0.1 s before the opening, so its end falls 0.1 s before this wait is over,
  // while the opening ends just with it.
  world.Seconds(Animation);
  // The close completion came and went: the widget stays shown and the opening is not stopped half-way.
  EXPECT_TRUE(widget.Object().ActiveSelf());
  EXPECT_EQ(widget.State(), State::Active);
  EXPECT_EQ(Scale(widget), 1.0f);
}

TEST_F(WidgetTest, ClosedAgainWhileOpeningTheClosingDecidesTheState) {
  Widget& widget = Build(true, false);
  widget.OpenWidget();
  world.Seconds(0.1);
  widget.CloseWidget();
  // This makes `Animation` + 0.05 s since the opening but only `Animation` - 0.05 s since the
  // closing, so the first completion is past and the second still to come. The late completion of
  // the opening must not set the state to Active.
  world.Seconds(Animation - 0.05);  // the opening's completion has come
  EXPECT_EQ(widget.State(), State::AnimateOut);
  EXPECT_TRUE(widget.Object().ActiveSelf());
  world.Seconds(0.2);
  EXPECT_EQ(widget.State(), State::InActive);
  EXPECT_FALSE(widget.Object().ActiveSelf());
}

TEST_F(WidgetTest, ToggleFollowsTheVisibilityAskedForEvenWhileAnimatingIn) {
  Widget& widget = Build(true, false);
  widget.Toggle();
  EXPECT_EQ(widget.State(), State::AnimateIn);
  world.Seconds(0.1);
  // The widget already counts as active during AnimateIn, so this toggle closes it. A toggle that
  // waited for the Active state would open it again.
  widget.Toggle();
  EXPECT_FALSE(widget.IsActive());
  EXPECT_EQ(widget.State(), State::AnimateOut);
  widget.SetActive(true);
  EXPECT_EQ(widget.State(), State::AnimateIn);
  widget.SetActive(false);
  EXPECT_EQ(widget.State(), State::AnimateOut);
}

TEST_F(WidgetTest, AWidgetNoRegistrySetUpOpensAndClosesAtOnce) {
  // Made directly in the world without `ui.Start()`, so no manager sets it up and the animation on
  // its object goes unused.
  Widget& loose = world.Create("Loose").AddComponent<Widget>();
  loose.Object().AddComponent<WidgetAnimation>();
  EXPECT_FALSE(loose.IsActive()) << "whatever its object shows";
  EXPECT_EQ(loose.State(), State::InActive);
  loose.OpenWidget();
  EXPECT_EQ(loose.State(), State::Active);
  EXPECT_EQ(loose.Manager(), nullptr);
  EXPECT_EQ(loose.GetRenameName(), "Widget - widgetName");
}

TEST_F(WidgetTest, AWidgetDestroyedWhileItAnimatesStopsTheAnimationThatWouldCallIt) {
  for (const bool opening : {true, false}) {
    Widget& widget = Build(true, !opening);
    if (opening) {
      widget.OpenWidget();
    } else {
      widget.CloseWidget();
    }
    world.Seconds(0.1);
    // Passes the widget and not its object, so stopping the tween cannot be left to the removal of
    // the whole object.
    world.World().Destroy(widget);
    // The animation's completion would reach the destroyed widget (the sanitizer build reports it).
    world.Seconds(Animation);
    EXPECT_EQ(world.World().Tweens().PlayingCount(), 0u) << (opening ? "opening" : "closing");
  }
}

}  // namespace
