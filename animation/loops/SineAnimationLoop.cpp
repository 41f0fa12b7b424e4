/*
 * Advances a clock each frame and turns it into one sine value that all three axes share, so they
 * move in phase. The derived class's `Apply` makes a pose of it.
 */
#include "animation/loops/SineAnimationLoop.h"

#include <cmath>

#include "engine/world/World.h"

namespace Lumora::Modules::AnimationSystem {

void SineAnimationLoop::OnEnabled() {
  if (resetOnEnable) _timer = 0.0f;
}

void SineAnimationLoop::OnFrame() {
  const Engine::Time& time = World().Time();
  _timer += timeIndependent ? time.UnscaledDeltaTime() : time.DeltaTime();
  // At speed 5 a full swing takes 2π/5, about 1.26 seconds.
  const float wave = std::sin(_timer * speed);
  Apply({magnitudeX * wave, magnitudeY * wave, magnitudeZ * wave});
}

void SineAnimationLoop::Fields(Engine::FieldVisitor& visitor) {
  visitor("magnitudeX", magnitudeX);
  visitor("magnitudeY", magnitudeY);
  visitor("magnitudeZ", magnitudeZ);
  visitor("speed", speed);
  visitor("resetOnEnable", resetOnEnable);
  visitor("timeIndependent", timeIndependent);
}

}  // namespace Lumora::Modules::AnimationSystem
