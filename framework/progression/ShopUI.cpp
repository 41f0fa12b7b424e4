/*
 * Fills the shop screen with one slot per item and keeps the slots in step with the selection.
 * Enabling subscribes to the shop, throws away the slots of the previous enabling, clones the
 * template for each item and refreshes the result; disabling only unsubscribes, so the slots stay
 * until the next enabling.
 */
#include "framework/progression/ShopUI.h"

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "framework/progression/Item.h"
#include "framework/progression/Shop.h"
#include "framework/progression/ShopItemSlot.h"

namespace Velkor::ItemSystem {

void ShopUI::OnEnabled() {
  if (shop == nullptr || !shopItemSlotPrefab) {
    World().Log().Error("ShopUI on " + Object().Name() +
                        ": expected both a shop and a shopItemSlotPrefab; the shop screen stays empty");
    return;
  }
  Engine::SceneObject& slotTemplate = shopItemSlotPrefab->Object();
  slotTemplate.SetActive(false);
  shop->OnCurrentSelectedItemChanged.Subscribe(this, &ShopUI::OnCurrentSelectedItemChanged);
  ClearSlots();
  for (Item* item : shop->allItemsInShop) {
    if (item == nullptr) continue;
    Engine::SceneObject& copy = World().Clone(slotTemplate, slotTemplate.GetTransform().Parent());
    // The template reference is itself a ShopItemSlot, so its copy carries one too.
    auto* slot = copy.Get<ShopItemSlot>();
    slot->Setup(*shop, *item);
    _slots.emplace_back(slot);
  }
  // Setup leaves the state alone, so the new slots get their look only here.
  RefreshSlots();
}

void ShopUI::OnDisabled() {
  if (shop != nullptr) shop->OnCurrentSelectedItemChanged.Unsubscribe(this, &ShopUI::OnCurrentSelectedItemChanged);
}

void ShopUI::ClearSlots() {
  for (const Engine::Ref<ShopItemSlot>& slot : _slots) {
    if (slot) World().Destroy(slot->Object());
  }
  _slots.clear();
}

void ShopUI::RefreshSlots() {
  for (const Engine::Ref<ShopItemSlot>& slot : _slots) {
    if (slot) slot->Refresh();
  }
}

// Refreshes the whole list because the slot that lost the selection has to change as well as the
// one that gained it.
void ShopUI::OnCurrentSelectedItemChanged(Item*) { RefreshSlots(); }

void ShopUI::Fields(Engine::FieldVisitor& visitor) {
  visitor("shop", shop);
  visitor("shopItemSlotPrefab", shopItemSlotPrefab);
}

}  // namespace Velkor::ItemSystem
