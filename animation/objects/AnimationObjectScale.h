#pragma once

#include "animation/objects/AnimationObjectTransformComponent.h"

namespace Lumora::Modules::AnimationSystem {

/// Scales the target's transform: `from` and `to` are local scales.
class AnimationObjectScale final : public AnimationObjectTransformComponent {
protected:
  bool StartTween(bool reverse) override;
};

}  // namespace Lumora::Modules::AnimationSystem
