#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
class OnScreenJoystick;
}  // namespace Engine

namespace Ravlin::Player {

/// Turns the on-screen joystick's deflection into a direction on the ground relative to the main camera, so
/// that pushing the stick up always walks away from the camera.
class PlayerInputs final : public Engine::Component {
public:
  /// When empty, the first joystick on this object or its children is taken on creation.
  Engine::Ref<Engine::OnScreenJoystick> joystick;
  /// Optional ground marker where the stick points, shown only while the stick is pressed.
  Engine::Ref<Engine::SceneObject> joystickProjectPoint;

  void Fields(Engine::FieldVisitor& visitor) override;

  /// (horizontal, 0, vertical), no longer than 1.
  Engine::Vector3 RawInputs() const { return _rawInputs; }
  /// The deflection as a ground direction relative to the camera, no longer than 1, vertical part 0.
  Engine::Vector3 InputsBasedOnCamera() const { return _inputsBasedOnCamera; }
  Engine::OnScreenJoystick* Joystick() const { return joystick.Get(); }
  /// The main camera's world position (the origin when the scene has no camera).
  Engine::Vector3 GetCameraPosition() const;

protected:
  void OnCreate() override;
  void OnFrame() override;

private:
  void OnJoystickPressed(bool pressed);

  Engine::Ref<Engine::Camera> _camera;
  Engine::Vector3 _rawInputs;
  Engine::Vector3 _inputsBasedOnCamera;
};

}  // namespace Ravlin::Player
