#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Engine {

/// A view into the world, from its object's position along its forward axis. It can shake: the offset it
/// reports swings around zero and fades out over the shake's duration (real time, so menus shake while paused).
class Camera final : public Component {
public:
  /// Vertical, in degrees.
  float fieldOfView = 60.0f;
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  Color backgroundColor = {0.19f, 0.3f, 0.47f, 1.0f};
  /// Marks the scene's main camera.
  bool isMain = false;

  void Fields(FieldVisitor& v) override {
    v("fieldOfView", fieldOfView);
    v("nearClip", nearClip);
    v("farClip", farClip);
    v("backgroundColor", backgroundColor);
    v("isMain", isMain);
  }

  /// The first enabled camera marked main in hierarchy order over the loaded scenes, else the first enabled
  /// camera; null when there is none.
  static Camera* Main(Engine::World& world);

  /// Starts a shake of up to `amplitude` units lasting `duration` seconds; it replaces a weaker running shake.
  void Shake(float amplitude, float duration);
  bool IsShaking() const { return _shakeElapsed < _shakeDuration; }
  /// Offset to add to the camera's position in its own axes; zero when not shaking.
  Vector3 ShakeOffset() const;

protected:
  void OnFrame() override;

private:
  float CurrentShakeAmplitude() const;

  float _shakeAmplitude = 0.0f;
  float _shakeDuration = 0.0f;
  float _shakeElapsed = 0.0f;
};

}  // namespace Engine
