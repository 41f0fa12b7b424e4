#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class OnScreenJoystick;
class ScreenGroup;
}  // namespace Engine

namespace Ravlin::Player {

/// The joystick's on-screen arrow: it fades in while the stick is deflected and points along the deflection.
class JoystickRotator final : public Engine::Component {
public:
  Engine::Ref<Engine::OnScreenJoystick> joystick;
  /// What is turned.
  Engine::Ref<Engine::SceneObject> anchor;
  /// Its opacity fades.
  Engine::Ref<Engine::ScreenGroup> canvasGroup;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnFrame() override;
};

}  // namespace Ravlin::Player
