/*
 * Plays tweens grouped into sequences and checks their timing, their clock and the ways they end.
 * Member tweens write to local floats and log their names on completion, which gives the tests
 * both values and an order of events. Frames are 0.1 s long except in the parameterised test,
 * which sets a frame length per case. That test ends a sequence in different ways and checks that
 * its member ends too and that a routine awaiting the member wakes up.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/time/Routine.h"
#include "engine/world/World.h"
#include "tests/engine/tween/TenthSecondFrames.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Ease;
using Engine::Tween;

class SequenceTest : public ::testing::Test {
protected:
  SequenceTest() : world(Testing::TenthSecondFrames()) {}

  // Keeps a reference to the target, so the caller's float has to outlive the frames in which the
  // tween plays. The name is logged when the tween completes.
  Tween Linear(float& target, float end, float duration, const std::string& name) {
    return world.World()
        .Tweens()
        .To<float>([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
        .SetEase(Ease::Linear)
        .OnComplete([this, name] { events.push_back(name); });
  }

  Testing::TestWorld world;
  std::vector<std::string> events;
};

TEST_F(SequenceTest, AppendedMembersFollowEachOtherJoinedOnesPlayTogetherAndItCompletesOnceAfterTheLast) {
  float a = 0.0f;
  float b = 0.0f;
  float c = 0.0f;
  Engine::Sequence sequence = world.World().Tweens().CreateSequence();
  // Append starts a member after what came before it, and Join starts it together with the last
  // appended one. So a plays from 0 to 0.45 s, b from 0.45 to 0.9 s and c from 0.45 to 0.7 s.
  sequence.Append(Linear(a, 1.0f, 0.45f, "a"))
      .Append(Linear(b, 1.0f, 0.45f, "b"))
      .Join(Linear(c, 1.0f, 0.25f, "c"))
      .OnComplete([this] { events.emplace_back("sequence"); });
  // At 0.3 s a stands at about 0.67, and the other two have not begun.
  world.Frames(3);
  EXPECT_GT(a, 0.5f);
  EXPECT_EQ(b, 0.0f);
  EXPECT_EQ(c, 0.0f);
  world.Frames(3);  // 0.6 s: b and c started together at 0.45 s
  EXPECT_NEAR(b, 0.15f / 0.45f, 1e-3f);
  EXPECT_NEAR(c, 0.15f / 0.25f, 1e-3f);
  world.Frames(10);
  // c was added after b but is shorter, so it completes first; the sequence reports after its last
  // member.
  EXPECT_EQ(events, (std::vector<std::string>{"a", "c", "b", "sequence"}));
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_EQ(world.World().Tweens().PlayingCount(), 0u);
}

TEST_F(SequenceTest, RunsOnItsOwnClockAndStopsItsMembersWithIt) {
  float a = 0.0f;
  float b = 0.0f;
  Engine::Sequence sequence = world.World().Tweens().CreateSequence();
  Tween first = Linear(a, 1.0f, 1.0f, "a");
  // Real time is set on the sequence alone. The members were made with the default clock and still
  // have to move while the time scale is 0.
  sequence.Join(first).Join(Linear(b, 2.0f, 1.0f, "b")).SetUpdate(true);
  world.World().Time().SetTimeScale(0.0f);
  world.Frames(5);
  EXPECT_NEAR(a, 0.5f, 1e-3f);
  // Completing the sequence half way sends both members to their end values and runs their
  // completion callbacks in the order they were added.
  sequence.Kill(true);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(b, 2.0f);
  EXPECT_FALSE(first.IsActive());
  EXPECT_EQ(events, (std::vector<std::string>{"a", "b"}));
}

TEST_F(SequenceTest, AnEmptySequenceOrAnIntervalCompletesAndATweenJoinsOnlyOneSequence) {
  int completions = 0;
  float a = 0.0f;
  Engine::Sequence empty = world.World().Tweens().CreateSequence();
  empty.OnComplete([&] { ++completions; });
  Engine::Sequence waiting = world.World().Tweens().CreateSequence();
  Tween member = Linear(a, 1.0f, 0.2f, "a");
  waiting.AppendInterval(0.5f).Append(member).OnComplete([&] { ++completions; });
  // The member already belongs to the waiting sequence. Had this one taken it as well, it would
  // play from 0 s and a would have moved by 0.4 s.
  world.World().Tweens().CreateSequence().Append(member).Append(waiting);
  world.Frames(1);
  // The sequence without members completes in the first frame.
  EXPECT_EQ(completions, 1);
  world.Frames(3);
  // At 0.4 s the 0.5 s interval is still running; the member then plays until 0.7 s.
  EXPECT_EQ(a, 0.0f);
  world.Frames(5);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(completions, 2);
}

TEST_F(SequenceTest, LoopsAndDelaysSetAfterAddingCountWhenItStarts) {
  float a = 0.0f;
  float b = 0.0f;
  Tween first = Linear(a, 1.0f, 0.3f, "a");
  Tween second = Linear(b, 1.0f, 0.2f, "b");
  world.World().Tweens().CreateSequence().Append(first).Append(second).OnComplete(
      [this] { events.emplace_back("sequence"); });
  // Both settings come after Append but before the first frame, so the sequence has to work out
  // its schedule when it starts. Two loops of 0.3 s fill 0.6 s, the delay lasts until 0.7 s, and
  // the second member ends at 0.9 s.
  first.SetLoops(2);
  second.SetDelay(0.1f);
  world.Frames(7);  // 0.7 s: the second member waits for its delay from 0.6 s
  EXPECT_EQ(b, 0.0f);
  world.Frames(1);
  EXPECT_NEAR(b, 0.5f, 1e-3f);
  world.Frames(2);
  // "a" appears once, after both loops, and not once per loop.
  EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "sequence"}));
}

/// Waits in a routine for one tween to end.
class TweenWaiter final : public Engine::Component {
public:
  bool resumed = false;
  Engine::Routine Wait(Tween tween) {
    co_await tween;
    resumed = true;
  }
};

// One way for a sequence to end, with the frame length, loops and duration it needs. The name
// becomes part of the test's name, so it must be unique and made of letters and digits.
struct SequenceEnd {
  const char* name;
  double frameSeconds;
  int loops;
  float duration;
  /// Ends the sequence (or lets it end) and runs frames.
  void (*end)(Testing::TestWorld& world, Engine::Sequence sequence, Engine::SceneObject& target);
  // Whether the member should reach its end value and run its completion callback.
  bool completes;
};

class SequenceEndTest : public ::testing::TestWithParam<SequenceEnd> {};

TEST_P(SequenceEndTest, EndsItsMembersAndWakesWhatAwaitsThem) {
  const SequenceEnd& param = GetParam();
  Engine::World::Options options = Testing::TenthSecondFrames();
  // Replaces the 0.1 s clock, which has to happen before the world takes over the options.
  options.clock = std::make_unique<Engine::VirtualClock>(param.frameSeconds);
  Testing::TestWorld world(std::move(options));
  float value = 0.0f;
  bool completed = false;
  Tween member = world.World()
                     .Tweens()
                     .To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, param.duration)
                     .SetLoops(param.loops)
                     .OnComplete([&] { completed = true; });
  auto& target = world.Create("target");
  Engine::Sequence sequence = world.World().Tweens().CreateSequence();
  sequence.Append(member).SetTarget(&target, &target);
  auto& waiter = world.Create("waiter").AddComponent<TweenWaiter>();
  // The routine awaits the member and not the sequence, so ending the sequence must also wake
  // those who wait on its members.
  waiter.StartRoutine(waiter.Wait(member));

  param.end(world, sequence, target);
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_FALSE(member.IsActive());
  EXPECT_EQ(completed, param.completes);
  EXPECT_EQ(value == 1.0f, param.completes);
  // Gives the waiting routine a frame in which to resume.
  world.Frames(1);
  EXPECT_TRUE(waiter.resumed);
  EXPECT_EQ(world.World().Tweens().PlayingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, SequenceEndTest,
    ::testing::Values(
        SequenceEnd{"TargetDestroyed", 0.1, 1, 1.0f,
                    [](Testing::TestWorld& world, Engine::Sequence, Engine::SceneObject& target) {
                      // At 0.2 s of a 1 s tween the value is still short of its end, so a wrong
                      // jump to the end would show.
                      world.Frames(2);
                      world.World().Destroy(target);
                      world.Frames(1);
                    },
                    false},
        SequenceEnd{"Killed", 0.1, 1, 1.0f,
                    [](Testing::TestWorld& world, Engine::Sequence sequence, Engine::SceneObject&) {
                      world.Frames(2);
                      sequence.Kill();
                    },
                    false},
        // 3 x 0.012 s rounds down to 0.036 s as a float: the one frame of that length ends the sequence while
        // its member still has a rounding step to play.
        SequenceEnd{"FrameEndsInTheRoundingGapOfItsLength", static_cast<double>(0.036f), 3, 0.012f,
                    [](Testing::TestWorld& world, Engine::Sequence, Engine::SceneObject&) { world.Frames(1); }, true}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
