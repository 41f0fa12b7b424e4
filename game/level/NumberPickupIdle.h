#pragma once

#include "game/core/TeamType.h"
#include "game/numbers/NumberPickup.h"

namespace Ravlin::PickupSystem {

/// A free-standing token of a fixed team, shown from the start and respawning like any token.
class NumberPickupIdle final : public NumberPickup {
public:
  Core::TeamType teamType = Core::TeamType::None;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnEnabled() override;

private:
  bool _started = false;
};

}  // namespace Ravlin::PickupSystem
