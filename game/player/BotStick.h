#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Transform;
class World;
}  // namespace Engine

namespace Ravlin::Player {

/// The player bot's hand on the keys that drive the on-screen joystick, as a person at a keyboard plays: the
/// arrow keys give eight directions, and switching between the two nearest ones from frame to frame walks any
/// direction in between on average. Only the world's input is touched.
class BotStick {
public:
  /// Holds the keys so that the player walks along `direction` (a ground direction in the world, unit length or
  /// zero) as seen through `camera`; zero lets go of every key. A `strength` below 1 walks slower on average, as a
  /// stick pushed part of its way: some frames hold no key.
  void Push(Engine::World& world, const Engine::Transform& camera, Engine::Vector3 direction, float strength = 1.0f);
  /// Lets go of every key held.
  void LetGo(Engine::World& world) { Hold(world, {}); }

  /// The stick deflection (horizontal, vertical) that walks along the ground `direction` for a camera with these
  /// axes: the inverse of turning the stick by the camera's flattened right and forward.
  static Engine::Vector2 DeflectionFor(Engine::Vector3 direction, Engine::Vector3 cameraRight,
                                       Engine::Vector3 cameraForward);

private:
  /// Which of the four arrows are down, as a deflection of -1, 0 or 1 on each axis.
  struct Keys {
    int horizontal = 0;
    int vertical = 0;
    bool operator==(const Keys&) const = default;
  };
  void Hold(Engine::World& world, Keys keys);

  Keys _held;
  /// How far the directions walked so far fall short of the wanted ones.
  Engine::Vector2 _owed;
};

}  // namespace Ravlin::Player
