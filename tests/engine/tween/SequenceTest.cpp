#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world/World.h"
#include "tests/engine/tween/TenthSecondFrames.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Ease;
using Engine::Tween;

class SequenceTest : public ::testing::Test {
protected:
  SequenceTest() : world(Testing::TenthSecondFrames()) {}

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
  sequence.Append(Linear(a, 1.0f, 0.45f, "a"))
      .Append(Linear(b, 1.0f, 0.45f, "b"))
      .Join(Linear(c, 1.0f, 0.25f, "c"))
      .OnComplete([this] { events.emplace_back("sequence"); });
  world.Frames(3);
  EXPECT_GT(a, 0.5f);
  EXPECT_EQ(b, 0.0f);
  EXPECT_EQ(c, 0.0f);
  world.Frames(3);  // 0.6 s: b and c started together at 0.45 s
  EXPECT_NEAR(b, 0.15f / 0.45f, 1e-3f);
  EXPECT_NEAR(c, 0.15f / 0.25f, 1e-3f);
  world.Frames(10);
  EXPECT_EQ(events, (std::vector<std::string>{"a", "c", "b", "sequence"}));
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_EQ(world.World().Tweens().PlayingCount(), 0u);
}

TEST_F(SequenceTest, RunsOnItsOwnClockAndStopsItsMembersWithIt) {
  float a = 0.0f;
  float b = 0.0f;
  Engine::Sequence sequence = world.World().Tweens().CreateSequence();
  Tween first = Linear(a, 1.0f, 1.0f, "a");
  sequence.Join(first).Join(Linear(b, 2.0f, 1.0f, "b")).SetUpdate(true);
  world.World().Time().SetTimeScale(0.0f);
  world.Frames(5);
  EXPECT_NEAR(a, 0.5f, 1e-3f);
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
  world.World().Tweens().CreateSequence().Append(member).Append(waiting);
  world.Frames(1);
  EXPECT_EQ(completions, 1);
  world.Frames(3);
  EXPECT_EQ(a, 0.0f);
  world.Frames(5);
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(completions, 2);
}

}  // namespace
