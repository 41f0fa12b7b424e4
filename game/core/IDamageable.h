#pragma once

#include "game/core/DamageData.h"
#include "game/core/DamageResultData.h"

namespace Ravlin::Core {

class Health;

/// Something that can be hurt: it has a health and takes damage requests.
class IDamageable {
public:
  virtual ~IDamageable() = default;
  virtual Health* GetHealth() = 0;
  virtual DamageResultData Damage(DamageData damageData) = 0;
};

}  // namespace Ravlin::Core
