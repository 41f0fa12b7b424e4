#pragma once

#include "engine/core/Component.h"

namespace Ravlin::PickupSystem {

/// A pickup that gives a wearable item: the character's item named like this object is put on.
class PickupItem final : public Engine::Component {
protected:
  void OnContactBegin(Engine::Collider& other) override;
};

}  // namespace Ravlin::PickupSystem
