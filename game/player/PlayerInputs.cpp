/*
 * Reads the joystick every frame, limits the deflection to length 1 and lays it along the camera's
 * right and forward directions, flattened to the ground. The result is stored for others to read,
 * and the optional marker is placed that far from this object. Without a camera the world axes
 * stand in, and without a joystick the deflection is zero.
 */
#include "game/player/PlayerInputs.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/world/World.h"
#include "game/core/Directions.h"

namespace Ravlin::Player {

namespace {

// Shortens only what is too long, so a slight push keeps its strength: (1, 0, 1) becomes about
// (0.71, 0, 0.71), while (0.3, 0, 0) stays as it is.
Engine::Vector3 AtMostOne(Engine::Vector3 v) {
  const float length = v.Magnitude();
  return length > 1.0f ? v / length : v;
}

}  // namespace

void PlayerInputs::Fields(Engine::FieldVisitor& visitor) {
  visitor("joystick", joystick);
  visitor("joystickProjectPoint", joystickProjectPoint);
}

void PlayerInputs::OnCreate() {
  _camera = Engine::Camera::Main(World());
  if (!_camera) {
    World().Log().Error("PlayerInputs on " + Object().Name() + ": no camera in the scene; the stick steers along the " +
                        "world axes");
  }
  if (!joystick) joystick = GetInChildren<Engine::OnScreenJoystick>();
  if (joystick) joystick->onPress.Subscribe(this, &PlayerInputs::OnJoystickPressed);
}

void PlayerInputs::OnJoystickPressed(bool pressed) {
  if (joystickProjectPoint) joystickProjectPoint->SetActive(pressed);
}

Engine::Vector3 PlayerInputs::GetCameraPosition() const {
  return _camera ? _camera->GetTransform().Position() : Engine::Vector3::Zero();
}

void PlayerInputs::OnFrame() {
  const Engine::Transform* view = _camera ? &_camera->GetTransform() : nullptr;
  const Engine::Vector3 forward = Core::FlatUnitOrZero(view != nullptr ? view->Forward() : Engine::Vector3::Forward());
  const Engine::Vector3 right = Core::FlatUnitOrZero(view != nullptr ? view->Right() : Engine::Vector3::Right());
  const float horizontal = joystick ? joystick->Horizontal() : 0.0f;
  const float vertical = joystick ? joystick->Vertical() : 0.0f;
  _rawInputs = AtMostOne({horizontal, 0.0f, vertical});
  // Limited a second time because the flattened axes of a camera tilted sideways need not be at
  // right angles, and their sum can then exceed 1.
  _inputsBasedOnCamera = AtMostOne(right * _rawInputs.x + forward * _rawInputs.z);
  if (joystickProjectPoint) {
    joystickProjectPoint->GetTransform().SetPositionAndRotation(GetTransform().Position() + _inputsBasedOnCamera,
                                                                Engine::Quaternion::Identity());
  }
}

}  // namespace Ravlin::Player
