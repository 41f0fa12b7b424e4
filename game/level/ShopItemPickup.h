#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/core/IGameActionEventListener.h"

namespace Velkor::ItemSystem {
class Shop;
}

namespace Ravlin::PickupSystem {

class PickupItem;

/// Puts the shop's selected item on the player's character when a match starts: its item pickup takes the
/// item's name, so the character wears its model of that name (`PickItem`). A locked selection is not worn.
class ShopItemPickup final : public Engine::Component, public Velkor::Core::IGameActionEventListener {
public:
  /// Designer-set: the shop whose selection is worn, and the item pickup handed over, on an object of its own
  /// (the pickup is hidden once taken).
  Velkor::ItemSystem::Shop* shop = nullptr;
  Engine::Ref<PickupItem> pickup;

  void OnActionTriggered(Velkor::Core::GameActionType gameActionType) override;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnEnabled() override;
  void OnDisabled() override;

private:
  void Wear();
};

}  // namespace Ravlin::PickupSystem
