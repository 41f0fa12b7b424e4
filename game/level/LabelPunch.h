#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Ravlin::LevelSystem {

/// The punch of a price or equation label: 0.2 s, vibrato 10, elasticity 1.
inline Engine::Tween PunchLabel(Engine::Transform& label, Engine::Vector3 strength) {
  return Engine::TransformTweens::PunchScale(label, strength, 0.2f, 10, 1.0f);
}

}  // namespace Ravlin::LevelSystem
