#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Lumora::Modules::AnimationSystem {

/// What the looping animations share: a sine wave over time with an amplitude per axis, applied every frame
/// to a pose taken once on creation. Disabling stops the wave where it stands; enabling goes on from there
/// unless `resetOnEnable` starts it over.
class SineAnimationLoop : public Engine::Component {
public:
  float magnitudeX = 1.0f;
  float magnitudeY = 1.0f;
  float magnitudeZ = 1.0f;
  /// Radians per second.
  float speed = 5.0f;
  bool resetOnEnable = true;
  /// Runs on unscaled time, so the wave goes on while the game is paused by a time scale of 0.
  bool timeIndependent = false;

  /// Seconds along the wave.
  float Timer() const { return _timer; }

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnEnabled() override;
  void OnFrame() override;
  /// Sets the pose for this frame: the rest pose moved by `offset`, the amplitudes times the wave's value.
  virtual void Apply(Engine::Vector3 offset) = 0;

  float _timer = 0.0f;
};

}  // namespace Lumora::Modules::AnimationSystem
