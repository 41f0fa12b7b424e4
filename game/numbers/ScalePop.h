#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"

namespace Ravlin::NumberSystem {

/// Seconds of every pop-in and shrink of the number bodies.
inline constexpr float ScalePopSeconds = 0.25f;

/// Tweens the local scale from `from` (applied at once) to `to` over `ScalePopSeconds`.
inline Engine::Tween ScalePop(Engine::Transform& transform, Engine::Vector3 from, Engine::Vector3 to,
                              Engine::Ease ease = Engine::Ease::OutBack) {
  return Engine::TransformTweens::LocalScale(transform, to, ScalePopSeconds).SetEase(ease).From(from);
}

}  // namespace Ravlin::NumberSystem
