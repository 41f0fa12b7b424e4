#pragma once

#include "animation/loops/SineAnimationLoop.h"

namespace Lumora::Modules::AnimationSystem {

/// Bobs its object around the position it had when created.
class MoveAnimationLoop : public SineAnimationLoop {
public:
  /// The local position rather than the world position.
  bool local = true;
  /// Each enabling starts the wave at a random time between 0 and 1 second (over `resetOnEnable`).
  bool randomStart = false;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnCreate() override;
  void OnEnabled() override;
  void Apply(Engine::Vector3 offset) override;

private:
  Engine::Vector3 _startPos;
};

}  // namespace Lumora::Modules::AnimationSystem
