#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class OnScreenJoystick;
class Transform;
class World;
}  // namespace Engine

namespace Ravlin::Player {

/// A finger on the on-screen joystick: it presses the pointer on a spot of the screen where the stick takes it,
/// then drags it off that spot so that the stick reads the wanted deflection. Only the world's input is touched.
class BotStick {
public:
  /// Deflects the stick so that the player walks along `direction` (a ground direction in the world, no longer
  /// than 1) as seen through `camera`. The first call presses; the stick follows from the next frame on.
  void Push(Engine::World& world, const Engine::OnScreenJoystick& joystick, const Engine::Transform& camera,
            Engine::Vector3 direction);
  /// Lifts the finger, if it is down.
  void LetGo(Engine::World& world);
  bool IsDown() const { return _down; }

  /// The stick deflection (horizontal, vertical) that walks along the ground `direction` for a camera with these
  /// axes: the inverse of turning the stick by the camera's flattened right and forward.
  static Engine::Vector2 DeflectionFor(Engine::Vector3 direction, Engine::Vector3 cameraRight,
                                       Engine::Vector3 cameraForward);

private:
  /// A window point where a press reaches the stick, or false when the screen shows it nowhere.
  static bool FindSpot(Engine::World& world, const Engine::OnScreenJoystick& joystick, Engine::Vector2& spot);
  void Report(Engine::World& world, bool down, Engine::Vector2 position);

  bool _down = false;
  /// Where the finger went down, in window pixels.
  Engine::Vector2 _spot;
  Engine::Vector2 _reported;
};

}  // namespace Ravlin::Player
