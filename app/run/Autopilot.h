#pragma once

#include <cstdint>
#include <vector>

#include "app/render/UiDrawList.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"

namespace App {

/// Plays when nobody does: holds the arrow keys in seeded random directions for random stretches of time,
/// and every few seconds taps a random point of one of the scene's tap targets, so a headless run with a
/// seed always plays the same way.
class Autopilot {
public:
  explicit Autopilot(std::uint64_t seed) : _random(seed) {}

  /// Sets the keys and the pointer for the frame that starts at `time`. `targets` are in pixels of the
  /// game's picture, from its top left.
  void Drive(Engine::Input& input, double time, const std::vector<PixelRect>& targets);
  /// Lets go of every key and of the pointer.
  void Release(Engine::Input& input);

private:
  void Steer(Engine::Input& input, double time);
  void Tap(Engine::Input& input, double time, const std::vector<PixelRect>& targets);

  Engine::Random _random;
  double _nextTurn = 0.0;
  double _nextTap = 2.0;
  bool _tapping = false;
  Engine::Vector2 _tapAt;
};

}  // namespace App
