/*
 * Turns each frame's real duration into scaled game time and a count of fixed steps. The setters
 * keep their old value on bad input, so `_fixedDeltaTime` stays above 0 and the loop in
 * `BeginFrame` can end.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Time::SetTimeScale(float scale) {
  if (std::isfinite(scale) && scale >= 0.0f) _timeScale = scale;
}

void Time::SetFixedDeltaTime(float seconds) {
  if (std::isfinite(seconds) && seconds > 0.0f) _fixedDeltaTime = seconds;
}

void Time::SetMaximumDeltaTime(float seconds) {
  if (std::isfinite(seconds) && seconds > 0.0f) _maximumDeltaTime = seconds;
}

int Time::BeginFrame(double realSeconds) {
  if (!std::isfinite(realSeconds) || realSeconds < 0.0) realSeconds = 0.0;
  ++_frameCount;
  _unscaledDeltaTime = static_cast<float>(realSeconds);
  _realTime += realSeconds;
  // The cap comes before the scale: with the defaults, a stall of 0.25 s gives 0.1 s and five
  // steps of 0.02 s.
  _deltaTime = std::min(_unscaledDeltaTime, _maximumDeltaTime) * _timeScale;
  _gameTime += _deltaTime;

  _fixedAccumulator += _deltaTime;
  // A small tolerance keeps a frame step equal to the fixed step at exactly one physics step.
  const double tolerance = 1e-6;
  int steps = 0;
  while (_fixedAccumulator + tolerance >= _fixedDeltaTime) {
    _fixedAccumulator -= _fixedDeltaTime;
    ++steps;
  }
  // The tolerance can let the last step take slightly more than was left.
  _fixedAccumulator = std::max(_fixedAccumulator, 0.0);
  return steps;
}

}  // namespace Engine
