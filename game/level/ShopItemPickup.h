#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/core/IGameActionEventListener.h"

namespace Velkor::ItemSystem {
class Item;
class Shop;
}  // namespace Velkor::ItemSystem
namespace Ravlin::PickupSystem {
class PickupItem;
}

namespace Ravlin::LevelSystem {

/// Puts the shop's selected item on the player's character from the level's first frame on, so it shows behind the
/// start menu: its item pickup takes the item's name, so the character wears its model of that name (`PickItem`).
/// A selection changed before the match starts (in the shop opened from the start menu) is worn in its place; once
/// the match runs the item stays. A locked selection is not worn.
class ShopItemPickup final : public Engine::Component, public Velkor::Core::IGameActionEventListener {
public:
  /// Designer-set: the shop whose selection is worn, and the item pickup handed over, on an object of its own
  /// (the pickup is hidden once taken).
  Velkor::ItemSystem::Shop* shop = nullptr;
  Engine::Ref<PickupSystem::PickupItem> pickup;

  void OnActionTriggered(Velkor::Core::GameActionType gameActionType) override;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;

private:
  void Wear();
  void OnSelectionChanged(Velkor::ItemSystem::Item* item);
};

}  // namespace Ravlin::LevelSystem
