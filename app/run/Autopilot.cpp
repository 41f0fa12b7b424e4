#include "app/run/Autopilot.h"

namespace App {

void Autopilot::Drive(Engine::Input& input, double time, const std::vector<PixelRect>& targets) {
  Steer(input, time);
  Tap(input, time, targets);
}

void Autopilot::Steer(Engine::Input& input, double time) {
  if (time < _nextTurn) return;
  // One in five stretches stands still; the others pick one of eight directions.
  const bool moving = _random.Range(0, 10) >= 2;
  const int direction = _random.Range(0, 8);
  // Directions run clockwise from up: 0 up, 1 up-right, 2 right, ... 7 up-left.
  input.SetKey(Engine::Key::Up, moving && (direction == 0 || direction == 1 || direction == 7));
  input.SetKey(Engine::Key::Right, moving && direction >= 1 && direction <= 3);
  input.SetKey(Engine::Key::Down, moving && direction >= 3 && direction <= 5);
  input.SetKey(Engine::Key::Left, moving && direction >= 5 && direction <= 7);
  _nextTurn = time + static_cast<double>(_random.Range(0.4f, 1.6f));
}

void Autopilot::Tap(Engine::Input& input, double time, const std::vector<PixelRect>& targets) {
  if (_tapping) {
    // A tap lasts one frame: down, then up where it went down.
    input.SetPointer(false, _tapAt);
    _tapping = false;
    return;
  }
  if (time < _nextTap || targets.empty()) return;
  const PixelRect& target = targets[static_cast<std::size_t>(_random.Range(0, static_cast<int>(targets.size())))];
  _tapAt = {target.x + target.width * _random.Range(0.1f, 0.9f), target.y + target.height * _random.Range(0.1f, 0.9f)};
  input.SetPointer(true, _tapAt);
  _tapping = true;
  _nextTap = time + static_cast<double>(_random.Range(2.0f, 5.0f));
}

void Autopilot::Release(Engine::Input& input) {
  for (Engine::Key key : {Engine::Key::Up, Engine::Key::Right, Engine::Key::Down, Engine::Key::Left}) {
    input.SetKey(key, false);
  }
  if (_tapping) input.SetPointer(false, _tapAt);
  _tapping = false;
}

}  // namespace App
