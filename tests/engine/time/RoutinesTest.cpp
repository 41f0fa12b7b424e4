/*
 * Runs coroutines on a component inside a test world and checks when they move on, by comparing
 * the strings they append to a list as frames go by. A test starts them through StartRoutine, then
 * moves the world's clock with Frames or Seconds, which resumes what is due. Handles and the
 * running count show whether a routine has ended, be it by finishing, by a stop, by an exception
 * or by the loss of its object.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/time/Routine.h"
#include "tests/support/TestWorld.h"

namespace {

using Engine::Routine;
using Testing::TestWorld;

// The routines are members that touch steps after their waits, so the component has to be alive
// whenever one of them is resumed.
class Runner final : public Engine::Component {
public:
  std::vector<std::string> steps;
  Engine::RoutineHandle last;

  Routine Wait(bool realTime, double seconds) {
    steps.emplace_back("start");
    if (realTime) {
      co_await Engine::WaitRealSeconds(seconds);
    } else {
      co_await Engine::WaitSeconds(seconds);
    }
    steps.emplace_back("done");
  }
  Routine Frames(int count) {
    // The wait comes before the write, so a count of 3 gives one step in each of three frames;
    // zero or less ends without waiting.
    for (int i = 0; i < count; ++i) {
      co_await Engine::NextFrame();
      steps.emplace_back("frame");
    }
  }
  Routine Inner() {
    steps.emplace_back("inner");
    co_await Engine::NextFrame();
    steps.emplace_back("inner done");
  }
  Routine Outer() {
    co_await Inner();
    steps.emplace_back("outer done");
  }
  Routine AwaitOther(Engine::RoutineHandle other) {
    co_await other;
    steps.emplace_back("other ended");
  }
  Routine Fail() {
    co_await Engine::NextFrame();
    throw std::runtime_error("bad step");
  }
  enum class NextWait { Frame, NestedRoutine, EndedRoutine };
  /// Stops itself (all routines of the component, or its own handle) and then meets the given wait.
  Routine StopSelf(bool byHandle, NextWait next) {
    // The test stores the handle in last after StartRoutine has returned, so the stop has to come
    // a frame later; before that, last would still be empty.
    co_await Engine::NextFrame();
    if (byHandle) {
      StopRoutine(last);
    } else {
      StopAllRoutines();
    }
    steps.emplace_back("after stop");  // runs until the next wait, which never resumes
    switch (next) {
      case NextWait::Frame:
        co_await Engine::NextFrame();
        break;
      case NextWait::NestedRoutine:
        co_await Inner();
        break;
      case NextWait::EndedRoutine:
        // An empty handle names no routine, so there is nothing to wait for; even so, a stopped
        // routine must not get past this line.
        co_await Engine::RoutineHandle{};
        break;
    }
    steps.emplace_back("never");
  }
};

struct ClockCase {
  bool realTime;
  float timeScale;
  bool expectDone;
};

class RoutineClocks : public ::testing::TestWithParam<ClockCase> {};

TEST_P(RoutineClocks, GameTimeWaitStandsStillWhilePausedRealTimeDoesNot) {
  TestWorld test;
  auto& runner = test.Create("runner").AddComponent<Runner>();
  test.World().Time().SetTimeScale(GetParam().timeScale);
  runner.StartRoutine(runner.Wait(GetParam().realTime, 0.5));
  test.Seconds(1.0);
  // Wait writes one step before its wait and one after, so two steps mean the 0.5 s passed on the
  // chosen clock.
  EXPECT_EQ(runner.steps.size() == 2, GetParam().expectDone);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoutineClocks,
                         ::testing::Values(ClockCase{false, 1.0f, true}, ClockCase{false, 0.0f, false},
                                           ClockCase{true, 0.0f, true}, ClockCase{true, 1.0f, true}));

TEST(Routines, WaitEndsOnTheFirstFrameAtOrPastItsTime) {
  TestWorld test;
  auto& runner = test.Create("runner").AddComponent<Runner>();
  runner.StartRoutine(runner.Wait(false, 0.1));  // six frames of 1/60 s
  test.Frames(5);
  // Five frames make 0.083 s, short of 0.1 s, so "start" stands alone.
  EXPECT_EQ(runner.steps.size(), 1u);
  test.Frames(1);
  EXPECT_EQ(runner.steps.size(), 2u);
}

TEST(Routines, StoppingAllRoutinesOfAComponentAndStoppingAFinishedOneIsSafe) {
  TestWorld test;
  auto& runner = test.Create("runner").AddComponent<Runner>();
  auto a = runner.StartRoutine(runner.Frames(10));
  auto b = runner.StartRoutine(runner.Frames(10));
  test.Frames(2);
  runner.StopAllRoutines();
  test.Frames(2);
  // Two routines wrote one step each in the first two frames; the two frames after the stop add
  // nothing.
  EXPECT_EQ(runner.steps.size(), 4u);
  EXPECT_FALSE(a.IsRunning());
  runner.StopRoutine(a);
  runner.StopRoutine(Engine::RoutineHandle{});
  EXPECT_EQ(test.World().Routines().RunningCount(), 0u);
}

TEST(Routines, NestedAndAwaitedRoutinesResumeTheirCaller) {
  TestWorld test;
  auto& runner = test.Create("runner").AddComponent<Runner>();
  runner.StartRoutine(runner.Outer());
  auto other = runner.StartRoutine(runner.Frames(2));
  runner.StartRoutine(runner.AwaitOther(other));
  test.Frames(3);
  // In the first frame Inner ends and Outer goes on within that same frame, before Frames writes
  // its first step. The second frame brings the last "frame", and then the waiting routine is let
  // go.
  EXPECT_EQ(runner.steps,
            (std::vector<std::string>{"inner", "inner done", "outer done", "frame", "frame", "other ended"}));
}

TEST(Routines, AwaitingAStoppedRoutineNeverHangs) {
  TestWorld test;
  auto& runner = test.Create("runner").AddComponent<Runner>();
  auto other = runner.StartRoutine(runner.Frames(100));
  runner.StartRoutine(runner.AwaitOther(other));
  // Stopped before any frame has run, so no "frame" step appears and the stop itself has to
  // release the waiter.
  runner.StopRoutine(other);
  test.Frames(1);
  EXPECT_EQ(runner.steps, (std::vector<std::string>{"other ended"}));
}

TEST(Routines, DeactivatingOrDestroyingTheObjectStopsItsRoutines) {
  TestWorld test;
  auto& object = test.Create("runner");
  auto& runner = object.AddComponent<Runner>();
  auto handle = runner.StartRoutine(runner.Frames(100));
  test.Frames(1);
  object.SetActive(false);
  EXPECT_FALSE(handle.IsRunning());
  object.SetActive(true);
  auto second = runner.StartRoutine(runner.Frames(100));
  test.World().Destroy(object);
  // Read before another frame runs: Destroy itself has to stop the routine.
  EXPECT_FALSE(second.IsRunning());
  test.Frames(2);
  EXPECT_EQ(test.World().Routines().RunningCount(), 0u);
}

TEST(Routines, AnExceptionEndsOnlyThatRoutineWithAnErrorLine) {
  TestWorld test;
  auto& runner = test.Create("Hero").AddComponent<Runner>();
  // Fail throws after its wait, so the exception comes up while the world runs a frame and not in
  // this call.
  auto failing = runner.StartRoutine(runner.Fail());
  runner.StartRoutine(runner.Frames(3));
  test.Frames(3);
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_TRUE(test.LogLines().Contains(Engine::LogLevel::Error, "Exception in routine of Hero (Runner): bad step"));
  EXPECT_EQ(runner.steps.size(), 3u);
}

TEST(Routines, ARoutineStoppedFromInsideItselfEndsAtItsNextWaitWhateverItAwaits) {
  using NextWait = Runner::NextWait;
  for (bool byHandle : {false, true}) {
    for (NextWait next : {NextWait::Frame, NextWait::NestedRoutine, NextWait::EndedRoutine}) {
      SCOPED_TRACE(::testing::Message() << "by handle " << byHandle << ", wait " << static_cast<int>(next));
      TestWorld test;
      auto& runner = test.Create("runner").AddComponent<Runner>();
      runner.last = runner.StartRoutine(runner.StopSelf(byHandle, next));
      test.Frames(3);
      EXPECT_EQ(runner.steps, (std::vector<std::string>{"after stop"})) << "a nested routine does not even start";
      EXPECT_EQ(test.World().Routines().RunningCount(), 0u);
    }
  }
}

TEST(Routines, StartingOnAnInactiveObjectIsRefusedWithAnErrorLine) {
  TestWorld test;
  auto& object = test.Create("sleeper");
  auto& runner = object.AddComponent<Runner>();
  object.SetActive(false);
  EXPECT_FALSE(runner.StartRoutine(runner.Frames(1)).IsRunning());
  EXPECT_TRUE(test.LogLines().Contains(Engine::LogLevel::Error, "sleeper"));
}

}  // namespace
