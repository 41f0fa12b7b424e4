/*
 * Plays single tweens on a world with 0.1 s frames and checks values, callbacks and handles. The
 * fixture's Linear helper tweens its float without easing, so an expected value is start plus
 * distance times the share of time gone. Tests configure a tween through its chained calls, run
 * some frames and then look at the float, the callback counters, the log or the number of tweens
 * still playing. Changes made before the first frame still count, because a tween reads its start
 * value when it begins to play.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/world/World.h"
#include "tests/engine/tween/TenthSecondFrames.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Tween;

/// A world whose frames are 0.1 s long, and one float property to tween.
class TweensTest : public ::testing::Test {
protected:
  TweensTest() : world(Testing::TenthSecondFrames()) {}

  Engine::Tweens& Tweens() { return world.World().Tweens(); }
  // Tweens the fixture's own value. Two of these alive at once write to the same float, so tests
  // that need separate results make their own.
  Tween Linear(float end, float duration) {
    return Tweens()
        .To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  /// Runs frames until `seconds` of real time have passed.
  void Run(double seconds) { world.Frames(static_cast<int>(std::lround(seconds / 0.1))); }

  Testing::TestWorld world;
  float value = 0.0f;
};

TEST_F(TweensTest, ReachesItsEndExactlyAndCompletesOnce) {
  int completions = 0;
  Tween tween = Linear(10.0f, 1.0f).OnComplete([&] { ++completions; });
  Run(0.5);
  EXPECT_NEAR(value, 5.0f, 1e-4f);
  EXPECT_TRUE(tween.IsActive());
  // Runs 0.5 s past the end, so a second completion or a later write would show up.
  Run(1.0);
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweensTest, AdvanceAfterThePerFrameStepsAndBeforeTheAfterFrameSteps) {
  // Records the watched float twice per frame, once in the per-frame step and once in the
  // after-frame step.
  struct Watcher : Engine::Component {
    const float* watched = nullptr;
    std::vector<float> seen;
    void OnFrame() override { seen.push_back(*watched); }
    void OnAfterFrame() override { seen.push_back(*watched); }
  };
  Watcher& watcher = world.Create("watcher").AddComponent<Watcher>();
  watcher.watched = &value;
  Linear(1.0f, 1.0f);
  world.Frames(1);
  // The first entry is from before the tweens advanced and the second from after: one frame of 0.1
  // s on a 1 s tween.
  EXPECT_EQ(watcher.seen, (std::vector<float>{0.0f, 0.1f}));
}

TEST_F(TweensTest, TheDefaultEasingIsUsedWhenNoneIsChosen) {
  Tweens().To<float>([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
  Run(0.5);
  EXPECT_NEAR(value, Engine::Evaluate(Engine::DefaultEase, 0.5f), 1e-4f);
}

TEST_F(TweensTest, AStartValueIsAppliedAtOnceAndHeldWhileTheDelayRuns) {
  int starts = 0;
  Linear(10.0f, 1.0f).SetDelay(0.5f).From(4.0f).OnStart([&] { ++starts; });
  // Checked before a frame has run: From writes the start value right away, while OnStart waits
  // for the delay to end.
  EXPECT_EQ(value, 4.0f);
  Run(0.4);
  EXPECT_EQ(value, 4.0f);
  EXPECT_EQ(starts, 0);
  Run(0.6);
  EXPECT_EQ(starts, 1);
  // At 1.0 s the tween has played 0.5 s after its delay: 4 + 6 * 0.5 = 7.
  EXPECT_NEAR(value, 7.0f, 1e-4f);
}

TEST_F(TweensTest, WithoutAStartValueTheValueAfterTheDelayIsTheStart) {
  Linear(10.0f, 1.0f).SetDelay(0.5f);
  value = 2.0f;  // changed during the delay
  Run(1.0);
  // The start was read as 2 when the delay ended, so half way is 2 + 8 * 0.5 = 6.
  EXPECT_NEAR(value, 6.0f, 1e-4f);
}

// How long to run a tween from 0 to 10 that takes 1 s per loop, and where it should be then. A
// loop count of -1 goes on for ever, and 0 plays once.
struct LoopCase {
  LoopType type;
  int loops;
  double seconds;
  float expected;
  bool active;
};

TEST_F(TweensTest, LoopsRestartOrYoyo) {
  // At 1.3 s the second loop is 0.3 in: Restart gives 3, while Yoyo is on its way back and gives
  // 7. At 10.3 s ten Yoyo loops are over and the eleventh runs forwards again, so the value is 3.
  const LoopCase cases[] = {
      {LoopType::Restart, 2, 1.3, 3.0f, true},   {LoopType::Yoyo, 2, 1.3, 7.0f, true},
      {LoopType::Restart, 2, 5.0, 10.0f, false}, {LoopType::Yoyo, 2, 5.0, 0.0f, false},
      {LoopType::Yoyo, 3, 5.0, 10.0f, false},    {LoopType::Yoyo, -1, 10.3, 3.0f, true},
      {LoopType::Restart, 0, 5.0, 10.0f, false},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "loops " << c.loops << " at " << c.seconds);
    value = 0.0f;
    Tween tween = Linear(10.0f, 1.0f).SetLoops(c.loops, c.type);
    Run(c.seconds);
    EXPECT_NEAR(value, c.expected, 1e-3f);
    EXPECT_EQ(tween.IsActive(), c.active);
    // Some cases leave their tween playing, and it would go on writing to the value during the
    // next case.
    tween.Kill();
  }
}

TEST_F(TweensTest, ARealTimeTweenRunsWhilePausedAndAGameTimeOneStandsStill) {
  float real = 0.0f;
  Tweens()
      .To<float>([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetUpdate(true);
  Linear(1.0f, 1.0f);
  // Set after both tweens were made, so the pause reaches tweens that already exist.
  world.World().Time().SetTimeScale(0.0f);
  Run(0.5);
  EXPECT_NEAR(real, 0.5f, 1e-4f);
  EXPECT_EQ(value, 0.0f);
}

TEST_F(TweensTest, StoppingWithoutCompletingLeavesTheValueAndCallsNothing) {
  int completions = 0;
  Tween tween = Linear(10.0f, 1.0f).OnComplete([&] { ++completions; });
  Run(0.5);
  tween.Kill();
  // Enough time for the tween to have finished, had it not been stopped at half way.
  Run(1.0);
  EXPECT_NEAR(value, 5.0f, 1e-4f);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweensTest, StoppingWithCompletingJumpsToTheEndAndCompletesOnce) {
  int completions = 0;
  Tween tween = Linear(10.0f, 1.0f).SetDelay(2.0f).OnComplete([&] { ++completions; });
  Run(0.5);
  // The tween is still in its 2 s delay here, so it has to reach its end without having started.
  // The second call finds it already ended and must not complete it again.
  tween.Kill(true);
  tween.Kill(true);
  Run(3.0);
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, StoppingEveryTweenOfATargetLeavesOthersRunning) {
  int target = 0;
  float other = 0.0f;
  // The target serves as a key: tweens are matched by this address, and the integer itself is not
  // touched.
  Linear(10.0f, 1.0f).SetTarget(&target);
  Linear(10.0f, 1.0f).SetTarget(&target);
  Tween untouched =
      Tweens().To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).SetTarget(&other);
  Run(0.5);
  // Kill returns how many tweens it stopped, so asking again for the same target gives 0.
  EXPECT_EQ(Tweens().Kill(&target), 2);
  EXPECT_EQ(Tweens().Kill(&target), 0);
  EXPECT_TRUE(untouched.IsActive());
  EXPECT_EQ(Tweens().PlayingCount(), 1u);
}

TEST_F(TweensTest, APunchSwingsBothWaysAndEndsExactlyOnItsStart) {
  value = 1.0f;
  float lowest = value;
  float highest = value;
  Tweens().Punch<float>([this] { return value; }, [this](float v) { value = v; }, 0.5f, 1.0f, 5, 1.0f);
  // Thirty frames are 3 s, three times the punch's duration, so it has long ended when the last
  // value is checked.
  for (int frame = 0; frame < 30; ++frame) {
    world.Frames(1);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  EXPECT_GT(highest, 1.1f);
  EXPECT_LT(lowest, 0.9f);
  EXPECT_EQ(value, 1.0f);
}

TEST_F(TweensTest, ARoutineAwaitingATweenResumesWhenItCompletesOrIsStopped) {
  struct Waiter : Engine::Component {
    std::vector<std::string> log;
    // The name is taken by value, so the coroutine keeps its own copy across the wait; a reference
    // to the temporary string would dangle.
    Engine::Routine Wait(Tween tween, std::string name) {
      co_await tween;
      log.push_back(name);
    }
  };
  Waiter& waiter = world.Create("waiter").AddComponent<Waiter>();
  Tween completing = Linear(1.0f, 0.5f);
  Tween stopped = Linear(1.0f, 5.0f);
  waiter.StartRoutine(waiter.Wait(completing, "completed"));
  waiter.StartRoutine(waiter.Wait(stopped, "stopped"));
  waiter.StartRoutine(waiter.Wait(Tween(), "empty"));
  // An empty tween has nothing to wait for, so this routine finishes inside StartRoutine, before a
  // frame has run.
  EXPECT_EQ(waiter.log, std::vector<std::string>{"empty"});
  Run(1.0);
  EXPECT_EQ(waiter.log, (std::vector<std::string>{"empty", "completed"}));
  stopped.Kill();
  // The stopped tween had about 4 s left, so its waiter was woken by the stop and not by the end
  // of its time.
  Run(0.2);
  EXPECT_EQ(waiter.log, (std::vector<std::string>{"empty", "completed", "stopped"}));
}

TEST_F(TweensTest, CallbacksMayStopTweensAndStartNewOnes) {
  float a = 0.0f;
  float b = 0.0f;
  float c = 0.0f;
  auto make = [&](float& target, float duration) {
    return Tweens().To<float>([&target] { return target; }, [&target](float v) { target = v; }, 1.0f, duration);
  };
  int completions = 0;
  Tween second;
  Tween follow;
  // The callback reads first, second and follow by reference. It runs in a later frame, when first
  // and second have been assigned.
  Tween first = make(a, 0.25f).OnComplete([&] {
    ++completions;
    first.Kill(true);  // its own, from inside its completion
    second.Kill();     // another one, due later in the same update
    follow = make(c, 0.25f).OnComplete([&] { ++completions; });
  });
  second = make(b, 0.25f).OnComplete([&] { ++completions; });
  // Stops itself from its own start callback, before it can complete, so it adds nothing to the
  // count.
  Tween third = make(c, 0.25f).OnStart([&] { third.Kill(); });
  // 0.3 / 0.1 is slightly below 3 in binary floating point, and Run rounds it to three frames. The
  // third one passes 0.25 s, where first completes and stops second before second's own update, so
  // b stays below 1.
  Run(0.3);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(second.IsActive());
  EXPECT_LT(b, 1.0f);
  EXPECT_TRUE(follow.IsActive());
  Run(0.3);
  // One completion from first and one from the tween it started, which had its full 0.25 s by now.
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(c, 1.0f);
}

TEST_F(TweensTest, AnotherTweenInTheSameUpdateStillCompletesWhenOneIsStopped) {
  float other = 0.0f;
  int completions = 0;
  // Made first, so it stands ahead of the two tweens that complete. Stopping it in the middle of
  // an update must not make the update skip the last one.
  Tween stopped = Linear(1.0f, 5.0f);
  Tweens().To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 0.15f).OnComplete([&] {
    stopped.Kill();
    ++completions;
  });
  Tweens().To<float>([&] { return other; }, [&](float) {}, 1.0f, 0.15f).OnComplete([&] { ++completions; });
  // Both short tweens pass 0.15 s in the second frame and are therefore due in the same update.
  Run(0.2);
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(stopped.IsActive());
}

TEST_F(TweensTest, ATweenOfADestroyedTargetEndsSilently) {
  Engine::SceneObject& object = world.Create("moved");
  int completions = 0;
  Engine::Transform& transform = object.GetTransform();
  // The getter and setter hold a reference to the transform, which goes away with its object.
  // Naming the object as the second argument of SetTarget ties the tween to it, so they are not
  // called afterwards.
  Tween tween = Tweens()
                    .To<Engine::Vector3>([&transform] { return transform.LocalPosition(); },
                                         [&transform](Engine::Vector3 v) { transform.SetLocalPosition(v); },
                                         {1.0f, 0.0f, 0.0f}, 1.0f)
                    .SetTarget(&transform, &object)
                    .OnComplete([&] { ++completions; });
  Run(0.2);
  world.World().Destroy(object);
  // Longer than the time the tween had left, so it would have completed here if it were still
  // playing.
  Run(2.0);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Tweens().PlayingCount(), 0u);
}

TEST_F(TweensTest, AStaleHandleDoesNotReachTheTweenThatReusedItsRecord) {
  Tween old = Linear(1.0f, 0.1f);
  // The first tween has ended by now, and its record is free for the next one.
  Run(0.2);
  Tween fresh = Linear(5.0f, 1.0f);
  old.Kill(true);
  // If this reached the new tween, its delay of 10 s would keep the value from getting to 5 in the
  // second that follows.
  old.SetDelay(10.0f);
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_FALSE(old == fresh);
  Run(1.0);
  EXPECT_EQ(value, 5.0f);
}

TEST_F(TweensTest, MoreTweensThanThePoolWasMadeForAllPlayAndComplete) {
  // Three times the room set aside for records, so the pool has to grow while tweens are playing.
  const int count = 3 * static_cast<int>(Engine::Tweens::RecordRoom);
  // Given its full size up front: growing it later would move the floats that the tweens refer to.
  std::vector<float> values(static_cast<std::size_t>(count), 0.0f);
  int completions = 0;
  for (int i = 0; i < count; ++i) {
    float& item = values[static_cast<std::size_t>(i)];
    Tweens()
        .To<float>([&item] { return item; }, [&item](float v) { item = v; }, static_cast<float>(i), 0.5f)
        .OnComplete([&] { ++completions; });
  }
  EXPECT_EQ(Tweens().PlayingCount(), static_cast<std::size_t>(count));
  Run(0.6);
  EXPECT_EQ(completions, count);
  // Each tween has its own end value, so records mixed up while the pool grew would show.
  for (int i = 0; i < count; ++i) EXPECT_EQ(values[static_cast<std::size_t>(i)], static_cast<float>(i));
  EXPECT_EQ(Tweens().PlayingCount(), 0u);
}

TEST_F(TweensTest, BadDurationsCompleteAtTheirFirstUpdate) {
  // Zero, negative, NaN and infinite durations are all treated as no length at all, and the NaN
  // delay set below counts as no delay. One frame is then enough to reach the end.
  const float durations[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity()};
  for (float duration : durations) {
    int completions = 0;
    value = 0.0f;
    Linear(3.0f, duration).SetDelay(std::numeric_limits<float>::quiet_NaN()).OnComplete([&] { ++completions; });
    Run(0.1);
    EXPECT_EQ(value, 3.0f) << duration;
    EXPECT_EQ(completions, 1) << duration;
  }
}

TEST_F(TweensTest, NanValuesAndEmptyPathsMakeNoTweenAndSayWhy) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // An end value that is not finite gives back an inactive handle and one log line.
  EXPECT_FALSE(Linear(nan, 1.0f).IsActive());
  auto ignore = [](Engine::Vector3) {};
  EXPECT_FALSE(Tweens().Path(ignore, {}, 1.0f).IsActive());
  const Engine::Vector3 badPoints[] = {{0, 0, 0}, {nan, 0, 0}};
  EXPECT_FALSE(Tweens().Path(ignore, badPoints, 1.0f, Engine::PathType::CatmullRom).IsActive());
  // The empty list and the list with a NaN point are refused with the same message, hence two.
  EXPECT_EQ(world.LogLines().Count("a path needs at least one point"), 2u);
  // A NaN start and a start of the wrong type are both ignored. The tween keeps playing from its
  // old start, and each attempt logs a line.
  Tween tween = Linear(1.0f, 1.0f).From(nan);
  tween.From(Engine::Vector3{});  // of another type
  EXPECT_EQ(value, 0.0f);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_EQ(world.LogLines().Count("the end value is not a finite number"), 1u);
  EXPECT_EQ(world.LogLines().Count("the start is left as it was"), 2u);
}

TEST_F(TweensTest, AThrowingCallbackBecomesAnErrorLineAndOthersGoOn) {
  int completions = 0;
  Linear(1.0f, 0.1f).OnComplete([] { throw std::runtime_error("broken callback"); });
  // This one throws from its setter. It has 1 s to play, so a playing count of 0 after 0.2 s shows
  // that the exception ended it.
  Tweens().To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("broken property"); }, 1.0f, 1.0f);
  Linear(1.0f, 0.1f).OnComplete([&] { ++completions; });
  Run(0.2);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "broken callback"));
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "broken property"));
  EXPECT_EQ(Tweens().PlayingCount(), 0u);
}

// A way for a tween from 3 to 0.1 to end, and the exact value it must leave. The name becomes part
// of the test's name.
struct ExactEnd {
  const char* name;
  int loops;
  LoopType loopType;
  bool killCompleting;
  float expected;
};

// TweensTest is a plain fixture without parameters, so the parameter access is added through this
// second base.
class TweenExactEndTest : public TweensTest, public ::testing::WithParamInterface<ExactEnd> {};

// 3 + (0.1 - 3) is one float step below 0.1: the end value is assigned, not interpolated.
TEST_P(TweenExactEndTest, EndsOnTheExactEndValue) {
  const ExactEnd& param = GetParam();
  value = 3.0f;
  Tween tween = Tweens()
                    .To<float>([this] { return value; }, [this](float v) { value = v; }, 0.1f, 0.3f)
                    .SetLoops(param.loops, param.loopType);
  // One frame lets the tween read 3 as its start and leaves it a third of the way, so the
  // completing stop comes in mid-flight.
  Run(0.1);
  if (param.killCompleting) tween.Kill(true);
  Run(1.0);
  EXPECT_FALSE(tween.IsActive());
  // Compared without a tolerance, since a result one float step away is what this test is meant to
  // catch.
  EXPECT_EQ(value, param.expected);
}

// An odd number of Yoyo loops finishes on the end value and an even number back on the start, so
// the last case expects 3.
INSTANTIATE_TEST_SUITE_P(Ends, TweenExactEndTest,
                         ::testing::Values(ExactEnd{"PlayedOut", 1, LoopType::Restart, false, 0.1f},
                                           ExactEnd{"KilledCompleting", 1, LoopType::Restart, true, 0.1f},
                                           ExactEnd{"Restarted", 2, LoopType::Restart, false, 0.1f},
                                           ExactEnd{"YoyoOdd", 3, LoopType::Yoyo, false, 0.1f},
                                           ExactEnd{"YoyoEvenEndsOnItsStart", 2, LoopType::Yoyo, false, 3.0f}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
