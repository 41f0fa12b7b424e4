#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Velkor::ItemSystem {

class Item;
class Shop;
class ShopItemSlot;

/// The shop screen: one slot per item of the shop, copied from a template slot, rebuilt at every enabling and
/// refreshed whenever the selection moves.
class ShopUI : public Engine::Component {
public:
  /// Designer-set.
  Shop* shop = nullptr;
  /// The slot template, a child of the list container; hidden, and copied once per item.
  Engine::Ref<ShopItemSlot> shopItemSlotPrefab;

  const std::vector<Engine::Ref<ShopItemSlot>>& Slots() const { return _slots; }

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnEnabled() override;
  void OnDisabled() override;

private:
  void ClearSlots();
  void RefreshSlots();
  void OnCurrentSelectedItemChanged(Item* item);

  std::vector<Engine::Ref<ShopItemSlot>> _slots;
};

}  // namespace Velkor::ItemSystem
