/*
 * Plays the four parts of an animation object (move, rotate, scale, fade) in a world that steps a
 * tenth of a second per frame, and compares properties and callbacks with what the elapsed time
 * should give. `Title` hands out an object that is still inactive; a test sets its parts up,
 * subscribes with `Record`, and then activates it, which plays the enabled parts on the spot. That
 * order matters, because the start callback fires during activation and a later subscription would
 * miss it. The `Parts` table lets one loop drive all four through the same steps, with distances
 * from the start in place of their different property types.
 */
#include "animation/objects/AnimationObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenRect.h"
#include "engine/world/World.h"
#include "tests/engine/tween/TenthSecondFrames.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Vector3;
using Lumora::Modules::AnimationSystem::AnimationObject;
using Lumora::Modules::AnimationSystem::AnimationObjectComponent;

/// Frames are 0.1 s long, so the default half-second tweens take five.
class AnimationObjectTest : public testing::Test {
protected:
  AnimationObjectTest() : world(Testing::TenthSecondFrames()) {}

  /// A screen element with a rectangle and a screen group, not yet active, so its animation object can be set
  /// up before it first enables.
  AnimationObject& Title(const std::string& name = "Title") {
    Engine::SceneObject& object = world.Create(name);
    object.SetActive(false);
    // The move part works on the rectangle and the fade part on the group. On an object without
    // them both parts log an error when enabled, as the bare object further down shows.
    object.AddComponent<Engine::ScreenRect>();
    object.AddComponent<Engine::ScreenGroup>();
    return object.AddComponent<AnimationObject>();
  }

  /// Journals the part's callbacks as "{name} start", "{name} complete", "{name} clear".
  void Record(AnimationObjectComponent& part, const std::string& name) {
    // The name is captured by copy because the callbacks outlive this call, and callers often pass
    // a temporary string made from a `PartCase` name.
    part.events.startEvent.Subscribe([this, name] { journal.push_back(name + " start"); });
    part.events.completeEvent.Subscribe([this, name] { journal.push_back(name + " complete"); });
    part.events.clearEvent.Subscribe([this, name] { journal.push_back(name + " clear"); });
  }

  Testing::TestWorld world;
  std::vector<std::string> journal;
};

/// One part: how to reach it, and how far its property stands from the part's `from` (the `to` end lies
/// `span` away).
struct PartCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything; whatever they
  // need comes from the animation object passed in.
  AnimationObjectComponent& (*part)(AnimationObject&);
  float (*distanceFromStart)(const AnimationObject&);
  // In the unit of the property: 1.73 for a move or scale from (0, 0, 0) to (1, 1, 1), 90 degrees
  // for the rotation, 1 for alpha.
  float span;
};

// The disabling test stores one measurement per row and reads it back by index, so the rows must
// keep their order while it runs. Apart from the rotation, spans rely on the parts' default `from`
// and `to`; changing those defaults means changing the spans.
const PartCase Parts[] = {
    {"move", [](AnimationObject& a) -> AnimationObjectComponent& { return a.move; },
     [](const AnimationObject& a) {
       // The move is spread over two places: x and y go to the rectangle's anchored position, z to
       // the transform's local position. Both are joined here, or the z share of the distance
       // would be lost.
       const Engine::Vector2 at = a.Get<Engine::ScreenRect>()->anchoredPosition;
       return Vector3::Distance({at.x, at.y, a.GetTransform().LocalPosition().z}, a.move.from);
     },
     Vector3::Distance({}, Vector3::One())},
    {"rotate",
     [](AnimationObject& a) -> AnimationObjectComponent& {
       // Reaching this part also sets its end, so it has to be fetched before the object is
       // activated. An angle between two rotations never reads above 180 degrees; a 90 degree turn
       // leaves room for the overshoot to show as a larger angle.
       a.rotate.to = {0, 0, 90};
       return a.rotate;
     },
     [](const AnimationObject& a) {
       return Engine::Quaternion::Angle(a.GetTransform().Rotation(), Engine::Quaternion::Euler(a.rotate.from));
     },
     90.0f},
    {"scale", [](AnimationObject& a) -> AnimationObjectComponent& { return a.scale; },
     [](const AnimationObject& a) { return Vector3::Distance(a.GetTransform().LocalScale(), a.scale.from); },
     Vector3::Distance({}, Vector3::One())},
    {"fade", [](AnimationObject& a) -> AnimationObjectComponent& { return a.fade; },
     [](const AnimationObject& a) { return a.Get<Engine::ScreenGroup>()->alpha - a.fade.from; }, 1.0f},
};

// Runs on a fresh object per part, all in the same world. Back-out easing runs past the end and
// returns to it, so the largest distance seen on the way must exceed the span while the last frame
// must land on it.
TEST_F(AnimationObjectTest, EachPartPlaysForwardWithABackOutOvershootAndBackwardWithoutAStart) {
  for (const PartCase& item : Parts) {
    SCOPED_TRACE(item.name);
    journal.clear();
    AnimationObject& animation = Title(item.name);
    AnimationObjectComponent& part = item.part(animation);
    part.isEnabled = true;
    Record(part, item.name);
    // Scaled by the span so that degrees and alpha are judged alike: 0.09 for the 90 degree turn,
    // 0.001 for the fade.
    const float tolerance = item.span * 1e-3f;

    // No frame has run when the next two checks are made, so both the start value and the start
    // callback must come from the activation itself.
    animation.Object().SetActive(true);
    EXPECT_NEAR(item.distanceFromStart(animation), 0.0f, tolerance) << "the start is applied at once";
    EXPECT_EQ(journal, std::vector<std::string>{std::string(item.name) + " start"});
    float peak = 0.0f;
    // Samples at 0.1, 0.2, 0.3 and 0.4 s; the fifth frame, at 0.5 s, is kept apart because it
    // completes the tween.
    for (int frame = 0; frame < 4; ++frame) {
      world.Frames(1);
      peak = std::max(peak, item.distanceFromStart(animation));
    }
    EXPECT_GT(peak, item.span) << "back-out passes the end before it settles";
    EXPECT_EQ(journal.size(), 1u) << "no completion before the half second is up";
    world.Frames(1);
    EXPECT_NEAR(item.distanceFromStart(animation), item.span, tolerance);
    EXPECT_EQ(journal.back(), std::string(item.name) + " complete");

    journal.clear();
    animation.PerformReverse();
    EXPECT_NEAR(item.distanceFromStart(animation), item.span, tolerance) << "reversed, it starts from `to`";
    world.Frames(5);
    EXPECT_NEAR(item.distanceFromStart(animation), 0.0f, tolerance);
    EXPECT_EQ(journal, std::vector<std::string>{std::string(item.name) + " complete"}) << "no start when reversed";
  }
}

// Enabled parts are cleared on deactivation without being rewound or completed, and a new
// activation plays them from `from` again instead of resuming.
TEST_F(AnimationObjectTest, DisablingStopsEveryPartWhereItStandsAndEnablingStartsOver) {
  AnimationObject& animation = Title();
  for (const PartCase& item : Parts) {
    // Fetching the rotate part here also gives it its 90 degree end, before the activation below.
    item.part(animation).isEnabled = true;
    Record(item.part(animation), item.name);
  }
  animation.Object().SetActive(true);
  // 0.2 s of the 0.5 s tweens: every part has left its start and none has completed.
  world.Frames(2);
  std::vector<float> halfway;
  for (const PartCase& item : Parts) halfway.push_back(item.distanceFromStart(animation));

  journal.clear();
  animation.Object().SetActive(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"move clear", "rotate clear", "scale clear", "fade clear"}));
  EXPECT_EQ(world.World().Tweens().PlayingCount(), 0u);
  // A full second, twice the length of a tween, so one that was still running would have moved its
  // property by now.
  world.Frames(10);
  for (std::size_t i = 0; i < std::size(Parts); ++i) {
    // Compared exactly rather than within a tolerance, since nothing may write the property after
    // the stop.
    EXPECT_EQ(Parts[i].distanceFromStart(animation), halfway[i]) << Parts[i].name << " stays where it stopped";
    EXPECT_GT(halfway[i], 0.0f) << Parts[i].name;
  }

  journal.clear();
  animation.Object().SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"move start", "rotate start", "scale start", "fade start"}));
  for (const PartCase& item : Parts) EXPECT_NEAR(item.distanceFromStart(animation), 0.0f, 1e-3f) << item.name;
  world.Frames(5);
  // Completions are counted instead of listed, so the order in which the four parts finish within
  // the last frame is left open.
  EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                          [](const std::string& line) { return line.ends_with(" complete"); }),
            4);
}

// The delay comes on top of the duration: 1 s of waiting and 0.5 s of tween make 15 frames, split
// below into 10, 1 and 4.
TEST_F(AnimationObjectTest, ADelayHoldsTheTweenButNotTheStartCallbacks) {
  AnimationObject& animation = Title();
  animation.scale.isEnabled = true;
  animation.scale.delay = 1.0f;
  Record(animation.scale, "scale");
  animation.Object().SetActive(true);
  EXPECT_EQ(journal, std::vector<std::string>{"scale start"});
  world.Frames(10);
  EXPECT_EQ(animation.GetTransform().LocalScale(), Vector3::Zero()) << "held at `from` for the whole delay";
  world.Frames(1);
  EXPECT_GT(animation.GetTransform().LocalScale().x, 0.0f);
  world.Frames(4);
  EXPECT_EQ(animation.GetTransform().LocalScale(), Vector3::One());
  EXPECT_EQ(journal.back(), "scale complete");
}

// Both objects are activated with the time scale at zero. The part on the game clock still gets
// its start value, because that is applied on activation and needs no time to pass.
TEST_F(AnimationObjectTest, WhilePausedOnlyAPartOnRealTimePlays) {
  world.World().Time().SetTimeScale(0.0f);
  AnimationObject& game = Title("Game clock");
  AnimationObject& real = Title("Real clock");
  real.scale.realTime = true;
  for (AnimationObject* animation : {&game, &real}) {
    animation->scale.isEnabled = true;
    animation->Object().SetActive(true);
  }
  // Five frames are 0.5 s of real time, a whole tween, but add nothing to game time at scale zero.
  world.Frames(5);
  EXPECT_EQ(game.GetTransform().LocalScale(), Vector3::Zero()) << "stands at its start";
  EXPECT_EQ(real.GetTransform().LocalScale(), Vector3::One());
}

TEST_F(AnimationObjectTest, PlayingAgainMidwayReplacesThePartsTween) {
  AnimationObject& animation = Title();
  animation.scale.isEnabled = true;
  Record(animation.scale, "scale");
  animation.Object().SetActive(true);
  world.Frames(2);
  // Called at 0.2 s, with 0.3 s of the forward tween still to go.
  animation.PerformReverse();
  // Long enough for both tweens to run out, had the forward one survived. It would then have added
  // a second completion to the journal; being replaced adds no clear callback either.
  world.Frames(10);
  EXPECT_EQ(animation.GetTransform().LocalScale(), Vector3::Zero()) << "the reverse is not fought by the forward tween";
  EXPECT_EQ(journal, (std::vector<std::string>{"scale start", "scale complete"}));
}

// A part without a target is reported and skipped, and it does not keep the other parts of the
// same object from playing.
TEST_F(AnimationObjectTest, MissingTargetsAreErrorLinesAndZeroDurationsJumpToTheEnd) {
  // Built without `Title` so that it has no rectangle or group. The scale part still works, since
  // it falls back on the object's own transform.
  Engine::SceneObject& bare = world.Create("Bare");
  bare.SetActive(false);
  auto& animation = bare.AddComponent<AnimationObject>();
  animation.move.isEnabled = true;
  animation.fade.isEnabled = true;
  animation.scale.isEnabled = true;
  // With no duration, a single frame is enough to reach `to`, and the start and complete callbacks
  // still both arrive.
  animation.scale.duration = 0.0f;
  Record(animation.move, "move");
  Record(animation.scale, "scale");
  bare.SetActive(true);
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "AnimationObject on Bare: the move has no target"));
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "AnimationObject on Bare: the fade has no target"));
  world.Frames(1);
  EXPECT_EQ(bare.GetTransform().LocalScale(), Vector3::One());
  EXPECT_EQ(journal, (std::vector<std::string>{"scale start", "scale complete"})) << "the move does not play";
}

// The original stays inactive throughout, so any change to its icon could only come from the copy
// animating the wrong object.
TEST_F(AnimationObjectTest, AClonePointsItsPartsAtItsOwnObjects) {
  AnimationObject& animation = Title();
  Engine::SceneObject& icon = world.Create("Icon", &animation.GetTransform());
  animation.scale.isEnabled = true;
  // A target inside the cloned hierarchy: the copy has to be redirected to its own child instead
  // of keeping this pointer.
  animation.scale.target = &icon;
  animation.scale.to = {2, 2, 2};
  // The fade is not enabled; its changed duration shows that settings of idle parts are copied
  // too.
  animation.fade.duration = 0.2f;

  Engine::SceneObject& copy = world.World().Clone(animation.Object());
  copy.SetActive(true);
  const auto& copied = *copy.Get<AnimationObject>();
  ASSERT_EQ(copy.GetTransform().ChildCount(), 1u);
  EXPECT_EQ(copied.scale.target.Get(), &copy.GetTransform().GetChild(0).Object());
  EXPECT_TRUE(copied.scale.IsEnabled());
  EXPECT_EQ(copied.fade.duration, 0.2f);
  // The move was never enabled here, so the filling in of empty targets does not depend on a part
  // being played.
  EXPECT_EQ(copied.move.target.Get(), copy.Get<Engine::ScreenRect>()) << "an empty target is filled in from its owner";
  world.Frames(5);
  EXPECT_EQ(copy.GetTransform().GetChild(0).LocalScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(icon.GetTransform().LocalScale(), Vector3::One()) << "the original's child is left alone";
}

// Removes the component while its object lives on. The tween must go with it, and silently:
// neither a complete nor a clear callback may follow.
TEST_F(AnimationObjectTest, APartsTweenEndsWithTheAnimationObject) {
  AnimationObject& animation = Title();
  // No part is enabled, so this plays nothing, and subscribing afterwards misses no callback.
  animation.Object().SetActive(true);
  Record(animation.scale, "scale");
  // A part played by hand, which the object's own clearing skips because it is not enabled.
  animation.scale.Perform();
  world.World().Destroy(animation);
  world.Frames(10);
  EXPECT_EQ(journal, std::vector<std::string>{"scale start"});
  EXPECT_EQ(world.World().Tweens().PlayingCount(), 0u);
}

}  // namespace
