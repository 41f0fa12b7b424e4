#include "game/player/BotStick.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/world/World.h"
#include "game/core/Directions.h"

namespace Ravlin::Player {

Engine::Vector2 BotStick::DeflectionFor(Engine::Vector3 direction, Engine::Vector3 cameraRight,
                                        Engine::Vector3 cameraForward) {
  const Engine::Vector3 right = Core::FlatUnitOrZero(cameraRight);
  const Engine::Vector3 forward = Core::FlatUnitOrZero(cameraForward);
  // direction = right * h + forward * v on the ground, solved for h and v.
  const float determinant = right.x * forward.z - forward.x * right.z;
  Engine::Vector2 deflection;
  if (std::abs(determinant) > 1e-4f) {
    deflection = {(direction.x * forward.z - forward.x * direction.z) / determinant,
                  (right.x * direction.z - direction.x * right.z) / determinant};
  } else {
    // A camera looking straight down turns the stick by its right direction alone.
    deflection = {Engine::Vector3::Dot(direction, right), 0.0f};
  }
  if (deflection.SqrMagnitude() > 1.0f) deflection = deflection.Normalized();
  return deflection;
}

void BotStick::Push(Engine::World& world, const Engine::Transform& camera, Engine::Vector3 direction, float strength) {
  const Engine::Vector2 wanted = DeflectionFor(direction, camera.Right(), camera.Forward()) * strength;
  if (wanted.SqrMagnitude() < 0.01f) {
    _owed = Engine::Vector2::Zero();
    Hold(world, {});
    return;
  }
  // Of the eight directions the keys give (as the stick reads them, diagonals at full length), the one that best
  // pays off what is owed; what it misses is owed to the next frames.
  const Engine::Vector2 goal = _owed + wanted;
  Keys best;
  Engine::Vector2 bestGiven;
  // Letting go is one of the choices only for a stick pushed part of its way.
  float bestMiss = strength < 1.0f ? goal.SqrMagnitude() : INFINITY;
  for (int horizontal = -1; horizontal <= 1; ++horizontal) {
    for (int vertical = -1; vertical <= 1; ++vertical) {
      if (horizontal == 0 && vertical == 0) continue;
      const Engine::Vector2 given =
          Engine::Vector2{static_cast<float>(horizontal), static_cast<float>(vertical)}.Normalized();
      const float miss = (goal - given).SqrMagnitude();
      if (miss < bestMiss) {
        bestMiss = miss;
        best = {horizontal, vertical};
        bestGiven = given;
      }
    }
  }
  _owed = goal - bestGiven;
  Hold(world, best);
}

void BotStick::Hold(Engine::World& world, Keys keys) {
  if (keys == _held) return;
  Engine::Input& input = world.Input();
  // Only changes are reported, as fingers resting on keys send nothing.
  if (keys.horizontal != _held.horizontal) {
    input.SetKey(Engine::Key::Left, keys.horizontal < 0);
    input.SetKey(Engine::Key::Right, keys.horizontal > 0);
  }
  if (keys.vertical != _held.vertical) {
    input.SetKey(Engine::Key::Down, keys.vertical < 0);
    input.SetKey(Engine::Key::Up, keys.vertical > 0);
  }
  _held = keys;
}

}  // namespace Ravlin::Player
