#pragma once

#include "animation/objects/AnimationObjectTransformComponent.h"

namespace Lumora::Modules::AnimationSystem {

/// Turns the target's transform (its world rotation) the shorter way round: `from` and `to` are Euler angles
/// in degrees.
class AnimationObjectRotate final : public AnimationObjectTransformComponent {
protected:
  bool StartTween(bool reverse) override;
};

}  // namespace Lumora::Modules::AnimationSystem
