/*
 * Runs the pacer on a fake clock and checks its sleeps, the frame lengths it keeps and the report
 * made from them, without any real waiting.
 */
#include "app/run/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// A clock that moves only when the loop works or the pacer sleeps.
struct FakeTime {
  double now = 100.0;
  std::vector<double> sleeps;

  // Both functions hold a pointer to this object, so it must outlive the pacer and stay where it
  // is.
  App::FramePacer Pacer() {
    return App::FramePacer([this] { return now; },
                           [this](double until) {
                             // The pacer passes a point in time, not a length, so the length is
                             // worked out before the clock jumps.
                             sleeps.push_back(until - now);
                             now = until;
                           });
  }
};

TEST(FramePacerTest, SleepsTheRestOfEachFrameAtTheGamesRateOrSixtyWhenItSetsNone) {
  struct Case {
    int framesPerSecond;
    double frameSeconds;
  };
  for (const Case& item : {Case{60, 1.0 / 60.0}, Case{30, 1.0 / 30.0}, Case{0, 1.0 / 60.0}, Case{-1, 1.0 / 60.0}}) {
    SCOPED_TRACE(item.framesPerSecond);
    FakeTime time;
    App::FramePacer pacer = time.Pacer();
    for (int frame = 0; frame < 10; ++frame) {
      time.now += 0.002;  // the frame's own work
      pacer.EndFrame(item.framesPerSecond);
    }
    ASSERT_EQ(time.sleeps.size(), 10u);
    // At 60 frames per second 16.7 ms less 2 ms of work leaves about 14.7 ms.
    EXPECT_NEAR(time.sleeps.back(), item.frameSeconds - 0.002, 1e-9);
    for (double seconds : pacer.FrameSeconds()) EXPECT_NEAR(seconds, item.frameSeconds, 1e-9);
  }
}

TEST(FramePacerTest, ALateFrameLeavesNoDebtAndTheReportShowsTheSpread) {
  FakeTime time;
  App::FramePacer pacer = time.Pacer();
  // The 50 ms frame overruns its 16.7 ms, and the next frame is timed from where it ended.
  for (double work : {0.002, 0.050, 0.002, 0.002}) {
    time.now += work;
    pacer.EndFrame(60);
  }
  EXPECT_EQ(time.sleeps.size(), 3u) << "no sleep after the late frame, and no hurry after it either";
  EXPECT_NEAR(pacer.FrameSeconds()[1], 0.050, 1e-9);
  EXPECT_NEAR(pacer.FrameSeconds()[2], 1.0 / 60.0, 1e-9);
  EXPECT_EQ(pacer.Report(), "Frame times: median 16.7 ms, 90% between 16.7 and 50.0 ms, longest 50.0 ms.");
  EXPECT_EQ(time.Pacer().Report(), "No frame was drawn.");
}

}  // namespace
