#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/OnScreenJoystick.h"

namespace App {

/// The demo's character: a capsule controller that walks where the joystick (or the arrow keys and WASD,
/// through the same joystick) points, at `speed` metres per second, falls under gravity and shoves the loose
/// bodies it walks into. Every `stepLength` metres walked play the framework's "Step" sound.
class DemoPlayer final : public Engine::Component {
public:
  float speed = 4.0f;
  /// How fast a shoved body is sent off along the walk, metres per second.
  float pushSpeed = 3.0f;
  /// Metres of walking between two footstep sounds.
  float stepLength = 0.8f;
  Engine::Ref<Engine::OnScreenJoystick> joystick;

  void Fields(Engine::FieldVisitor& visitor) override {
    visitor("speed", speed);
    visitor("pushSpeed", pushSpeed);
    visitor("stepLength", stepLength);
    visitor("joystick", joystick);
  }

  /// The sound module's name of the footstep.
  static constexpr const char* StepSound = "Step";

  /// Metres walked since the scene started.
  float Distance() const { return _distance; }
  /// Times the player started shoving a loose body.
  int Pushes() const { return _pushes; }

protected:
  void OnFrame() override;
  void OnControllerHit(const Engine::ControllerHit& hit) override;

private:
  float _distance = 0.0f;
  float _fallSpeed = 0.0f;
  int _pushes = 0;
  bool _pushing = false;
  bool _pushedThisFrame = false;
};

}  // namespace App
