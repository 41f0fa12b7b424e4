#pragma once

#include <cstdint>

#include "engine/core/Random.h"
#include "engine/input/Input.h"

namespace App {

/// Plays when nobody does: holds the arrow keys in seeded random directions for random stretches of game
/// time, so a headless run with a seed always plays the same way.
class Autopilot {
public:
  explicit Autopilot(std::uint64_t seed) : _random(seed) {}

  /// Sets the keys for the frame that starts at `gameTime`.
  void Drive(Engine::Input& input, double gameTime);
  /// Lets go of every key it holds.
  void Release(Engine::Input& input);

private:
  Engine::Random _random;
  double _nextChange = 0.0;
};

}  // namespace App
