#include "app/run/Autopilot.h"

namespace App {

void Autopilot::Drive(Engine::Input& input, double gameTime) {
  if (gameTime < _nextChange) return;
  // One in five stretches stands still; the others pick one of eight directions.
  const int choice = _random.Range(0, 10);
  const bool moving = choice >= 2;
  const int direction = _random.Range(0, 8);
  // Directions run clockwise from up: 0 up, 1 up-right, 2 right, ... 7 up-left.
  input.SetKey(Engine::Key::Up, moving && (direction == 0 || direction == 1 || direction == 7));
  input.SetKey(Engine::Key::Right, moving && direction >= 1 && direction <= 3);
  input.SetKey(Engine::Key::Down, moving && direction >= 3 && direction <= 5);
  input.SetKey(Engine::Key::Left, moving && direction >= 5 && direction <= 7);
  _nextChange = gameTime + static_cast<double>(_random.Range(0.4f, 1.6f));
}

void Autopilot::Release(Engine::Input& input) {
  for (Engine::Key key : {Engine::Key::Up, Engine::Key::Right, Engine::Key::Down, Engine::Key::Left}) {
    input.SetKey(key, false);
  }
}

}  // namespace App
