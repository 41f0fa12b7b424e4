#pragma once

#include "animation/loops/SineAnimationLoop.h"

namespace Lumora::Modules::AnimationSystem {

/// Pulses its object's local scale around the one it had when created.
class ScaleAnimationLoop : public SineAnimationLoop {
protected:
  void OnCreate() override;
  void Apply(Engine::Vector3 offset) override;

private:
  Engine::Vector3 _startScale;
};

}  // namespace Lumora::Modules::AnimationSystem
