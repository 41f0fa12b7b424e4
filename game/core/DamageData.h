#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace Ravlin::Core {

/// A request to take health away.
struct DamageData {
  float DamageAmount = 0.0f;
  /// Who or what dealt the damage (its object, whose transform places it).
  Engine::Ref<Engine::SceneObject> Source;
  /// World position where the damage landed.
  Engine::Vector3 DamagePoint;
};

}  // namespace Ravlin::Core
