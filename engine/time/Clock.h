#pragma once

#include <chrono>

namespace Engine {

/// Where a world's frame steps come from.
class Clock {
public:
  virtual ~Clock() = default;
  /// Real seconds since the previous frame (the first call: since the clock was made).
  virtual double NextFrameSeconds() = 0;
};

/// A fixed step per frame: tests and headless runs are exact and reproducible.
class VirtualClock final : public Clock {
public:
  explicit VirtualClock(double stepSeconds = 1.0 / 60.0) : _step(stepSeconds) {}
  double NextFrameSeconds() override { return _step; }
  void SetStep(double stepSeconds) { _step = stepSeconds; }

private:
  double _step;
};

/// The machine's monotonic clock, for a windowed game.
class WallClock final : public Clock {
public:
  double NextFrameSeconds() override {
    auto now = std::chrono::steady_clock::now();
    double seconds = std::chrono::duration<double>(now - _last).count();
    _last = now;
    return seconds;
  }

private:
  std::chrono::steady_clock::time_point _last = std::chrono::steady_clock::now();
};

}  // namespace Engine
