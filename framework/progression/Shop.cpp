/*
 * Keeps a shop's selection as an index in the store and turns a change of it into events.
 * `SetupShop` and `Select` both settle the index first and then pass the item found there to
 * `SetNewCurrentSelectedItem`, which notifies the old item, the new item and the shop's listeners,
 * in that order.
 */
#include "framework/progression/Shop.h"

#include <algorithm>

#include "engine/save/KeyValueStore.h"
#include "framework/progression/Item.h"

namespace Velkor::ItemSystem {

// The event belongs to the world, not to the shop, so a subscription left behind would point at a
// destroyed object.
Shop::~Shop() { Item::OnAnyItemIsOpenChanged().Unsubscribe(this, &Shop::OnAnyItemIsOpenChanged); }

void Shop::SetupShop(Engine::KeyValueStore& store) {
  _store = &store;
  // Earlier subscribers are dropped, so followers subscribe after set-up and read the restored
  // selection themselves.
  OnCurrentSelectedItemChanged.Clear();
  // Once, however often the shop is set up.
  Item::OnAnyItemIsOpenChanged().Unsubscribe(this, &Shop::OnAnyItemIsOpenChanged);
  Item::OnAnyItemIsOpenChanged().Subscribe(this, &Shop::OnAnyItemIsOpenChanged);
  _selectedItemIndex = store.Load<std::int32_t>(GetCurrentSelectedItemIndexStoreKey(), -1);
  const bool standsAtIndex =
      _selectedItemIndex >= 0 && static_cast<std::size_t>(_selectedItemIndex) < allItemsInShop.size();
  // With three items, a saved 5 or the default -1 is replaced here; with `canUnSelectAll` it stays
  // and selects nothing.
  if (!canUnSelectAll && !standsAtIndex) _selectedItemIndex = FirstOpenIndex();
  SetNewCurrentSelectedItem(GetCurrentSelectedItem());
}

std::int32_t Shop::FirstOpenIndex() const {
  auto open = std::find_if(allItemsInShop.begin(), allItemsInShop.end(),
                           [](const Item* item) { return item != nullptr && item->IsOpen().Value(); });
  return open != allItemsInShop.end() ? static_cast<std::int32_t>(open - allItemsInShop.begin()) : 0;
}

void Shop::OnAnyItemIsOpenChanged(Item*, bool) {}

Item* Shop::GetCurrentSelectedItem() const {
  // The sign is tested before the cast, which would turn -1 into a huge unsigned number.
  if (_selectedItemIndex < 0 || static_cast<std::size_t>(_selectedItemIndex) >= allItemsInShop.size()) return nullptr;
  return allItemsInShop[static_cast<std::size_t>(_selectedItemIndex)];
}

bool Shop::Select(Item* item) {
  auto found = std::find(allItemsInShop.begin(), allItemsInShop.end(), item);
  // The null test matters even after a match, since the list may contain empty entries.
  if (item == nullptr || found == allItemsInShop.end()) return false;
  _selectedItemIndex = static_cast<std::int32_t>(found - allItemsInShop.begin());
  if (_store != nullptr) _store->Save(GetCurrentSelectedItemIndexStoreKey(), _selectedItemIndex);
  SetNewCurrentSelectedItem(GetCurrentSelectedItem());
  return true;
}

void Shop::SetNewCurrentSelectedItem(Item* newItem) {
  if (newItem == nullptr || newItem == _currentSelectedItem) return;
  if (_currentSelectedItem != nullptr) _currentSelectedItem->OnUnSelect();
  _currentSelectedItem = newItem;
  newItem->OnSelect();
  OnCurrentSelectedItemChanged.Raise(GetCurrentSelectedItem());
}

void Shop::Fields(Engine::FieldVisitor& visitor) {
  visitor("shopID", shopID);
  visitor("shopName", shopName);
  visitor("shopDescription", shopDescription);
  visitor("shopSprite", shopSprite);
  visitor("canUnSelectAll", canUnSelectAll);
  visitor("allItemsInShop", allItemsInShop);
}

}  // namespace Velkor::ItemSystem
