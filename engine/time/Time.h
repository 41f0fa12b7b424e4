#pragma once

#include <cstdint>

namespace Engine {

/// Frame time of one world. Game time is scaled and stops at time scale 0; real time never stops.
class Time {
public:
  /// Scaled seconds of this frame (the real step, capped by `MaximumDeltaTime`, times the time scale).
  float DeltaTime() const { return _deltaTime; }
  /// Real seconds of this frame, uncapped and unscaled.
  float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
  float TimeScale() const { return _timeScale; }
  /// Negative or non-finite scales are ignored.
  void SetTimeScale(float scale);
  /// Scaled seconds since the world started.
  double GameTime() const { return _gameTime; }
  /// Real seconds since the world started.
  double RealTime() const { return _realTime; }
  /// Scaled seconds of one physics step.
  float FixedDeltaTime() const { return _fixedDeltaTime; }
  void SetFixedDeltaTime(float seconds);
  /// The longest real step one frame may take, so a stall never runs a burst of physics steps.
  float MaximumDeltaTime() const { return _maximumDeltaTime; }
  void SetMaximumDeltaTime(float seconds);
  std::uint64_t FrameCount() const { return _frameCount; }
  /// Frames per second the platform loop aims at; 0 or less means as fast as it can.
  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

  /// Starts a frame that took `realSeconds`; returns how many physics steps are due in it.
  int BeginFrame(double realSeconds);

private:
  float _deltaTime = 0.0f;
  float _unscaledDeltaTime = 0.0f;
  float _timeScale = 1.0f;
  double _gameTime = 0.0;
  double _realTime = 0.0;
  float _fixedDeltaTime = 0.02f;
  float _maximumDeltaTime = 0.1f;
  double _fixedAccumulator = 0.0;
  std::uint64_t _frameCount = 0;
  int _targetFrameRate = -1;
};

}  // namespace Engine
