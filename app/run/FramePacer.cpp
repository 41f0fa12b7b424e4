/*
 * Sleeps away what is left of each frame's time and records the frame's length, sleep included.
 * The clock and the sleep are passed in and must share one time base.
 */
#include "app/run/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

namespace App {

namespace {

using SteadyClock = std::chrono::steady_clock;

double SteadySeconds() { return std::chrono::duration<double>(SteadyClock::now().time_since_epoch()).count(); }

void SleepUntilSteady(double seconds) {
  std::this_thread::sleep_until(SteadyClock::time_point(
      std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds))));
}

}  // namespace

FramePacer::FramePacer() : FramePacer(SteadySeconds, SleepUntilSteady) {}

// Reads the clock through the member, because the parameter has already been moved from; this
// relies on `_now` being declared before `_frameStart`.
FramePacer::FramePacer(Now now, SleepUntil sleepUntil)
    : _now(std::move(now)), _sleepUntil(std::move(sleepUntil)), _frameStart(_now()) {}

void FramePacer::EndFrame(int framesPerSecond) {
  const double due = _frameStart + 1.0 / RateFor(framesPerSecond);
  if (_now() < due) _sleepUntil(due);
  // Read again because a sleep can overrun. The next frame counts from this moment, so lateness is
  // not carried over.
  const double end = _now();
  _frameSeconds.push_back(end - _frameStart);
  _frameStart = end;
}

std::string FramePacer::Report() const {
  if (_frameSeconds.empty()) return "No frame was drawn.";
  std::vector<double> sorted = _frameSeconds;
  std::sort(sorted.begin(), sorted.end());
  const auto at = [&](double share) {
    // Picks the nearest recorded frame without interpolating: with 21 frames, a share of 0.05
    // gives index 1, the second shortest.
    return 1000.0 * sorted[static_cast<std::size_t>(std::llround(share * static_cast<double>(sorted.size() - 1)))];
  };
  char text[160];
  std::snprintf(text, sizeof(text), "Frame times: median %.1f ms, 90%% between %.1f and %.1f ms, longest %.1f ms.",
                at(0.5), at(0.05), at(0.95), 1000.0 * sorted.back());
  return text;
}

}  // namespace App
