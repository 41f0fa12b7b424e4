/*
 * Finds the camera to view the world through and computes a fading shake. The shake's state is an
 * amplitude, a duration and an elapsed time that advances each frame; its current strength is
 * derived from these.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"

namespace Engine {

Camera* Camera::Main(Engine::World& world) {
  Camera* firstEnabled = nullptr;
  for (const auto& scene : world.Scenes()) {
    if (!scene->IsLoaded()) continue;
    for (const auto& root : scene->Roots()) {
      for (Camera* camera : root->GetAllInChildren<Camera>()) {
        if (!camera->IsActiveAndEnabled()) continue;
        if (camera->isMain) return camera;
        if (firstEnabled == nullptr) firstEnabled = camera;
      }
    }
  }
  return firstEnabled;
}

void Camera::Shake(float amplitude, float duration) {
  // The negated comparisons also reject NaN. A new shake competes with what is left of the old
  // one: 2 units at half time leaves 1, so 0.9 is ignored.
  if (!(amplitude > 0.0f) || !(duration > 0.0f) || amplitude < CurrentShakeAmplitude()) return;
  _shakeAmplitude = amplitude;
  _shakeDuration = duration;
  _shakeElapsed = 0.0f;
}

Vector3 Camera::ShakeOffset() const {
  const float amplitude = CurrentShakeAmplitude();
  if (amplitude <= 0.0f) return Vector3::Zero();
  // Two unrelated frequencies, so the camera wobbles instead of sliding along a line.
  return Vector3(std::sin(_shakeElapsed * 97.0f), std::sin(_shakeElapsed * 71.0f + 1.3f), 0.0f) * amplitude;
}

void Camera::OnFrame() {
  if (IsShaking()) _shakeElapsed += World().Time().UnscaledDeltaTime();
}

float Camera::CurrentShakeAmplitude() const {
  // IsShaking is false for a zero duration, which keeps the division valid.
  return IsShaking() ? _shakeAmplitude * (1.0f - _shakeElapsed / _shakeDuration) : 0.0f;
}

}  // namespace Engine
