#pragma once

#include "game/core/DamageData.h"

namespace Ravlin::Core {

/// What a damage request did.
struct DamageResultData {
  /// The request, unchanged.
  Core::DamageData DamageData;
  /// The health actually taken away: old health minus new health (negative for a heal).
  float ActualDamageAmount = 0.0f;
  bool IsTargetDead = false;
};

}  // namespace Ravlin::Core
