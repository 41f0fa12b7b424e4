#pragma once

#include "game/core/DamageResultData.h"

namespace Ravlin::Core {

/// The two messages a `Health` sends to the components of its object. A component implements the handler of
/// each message it answers; the others ignore it.
class IDamageHealthEventHandler {
public:
  virtual ~IDamageHealthEventHandler() = default;
  virtual void OnDamageHealthEvent(const DamageResultData& damageResultData) = 0;
};

class IDieHealthEventHandler {
public:
  virtual ~IDieHealthEventHandler() = default;
  virtual void OnDieHealthEvent() = 0;
};

}  // namespace Ravlin::Core
