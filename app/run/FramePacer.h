#pragma once

#include <functional>
#include <string>
#include <vector>

namespace App {

/// Holds the window loop to the game's frame rate. After each frame it sleeps until the next frame is due, so
/// the loop rests between frames even where the request to wait for the display has no effect (a software
/// rasteriser, a virtual display). It also notes every frame's length for the closing summary.
class FramePacer {
public:
  /// The rate kept when the game sets none.
  static constexpr int DefaultFramesPerSecond = 60;
  /// The rate kept for the game's target rate: the default when it is 0 or less.
  static int RateFor(int framesPerSecond) { return framesPerSecond > 0 ? framesPerSecond : DefaultFramesPerSecond; }

  /// Seconds on a steady clock, and a sleep until such a time; the defaults are the system's own.
  using Now = std::function<double()>;
  using SleepUntil = std::function<void(double)>;
  FramePacer();
  FramePacer(Now now, SleepUntil sleepUntil);

  /// Ends a frame: waits until `1 / framesPerSecond` seconds (the default rate when 0 or less) after the
  /// previous frame's end. A frame that ran late starts the next one at once and leaves no debt behind.
  void EndFrame(int framesPerSecond);

  /// The spread of the frame lengths so far, in one sentence: median, 5th to 95th percentile and longest.
  std::string Report() const;
  const std::vector<double>& FrameSeconds() const { return _frameSeconds; }

private:
  Now _now;
  SleepUntil _sleepUntil;
  double _frameStart;
  std::vector<double> _frameSeconds;
};

}  // namespace App
