#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/events/Event.h"

namespace Engine {
class KeyValueStore;
}

namespace Velkor::ItemSystem {

class Item;

/// A list of items with the one currently selected; the selection is kept between runs as an index under
/// `shopID` + "CurrentSelectedItemKey".
class Shop : public Engine::Asset {
public:
  ~Shop() override;

  /// Designer-set.
  std::string shopID = "ShopID";
  std::string shopName = "ShopName";
  std::string shopDescription = "ShopDescription";
  std::string shopSprite;
  /// When false, set-up always ends with an item selected if the list is not empty.
  bool canUnSelectAll = false;
  /// The selection index points into this list.
  std::vector<Item*> allItemsInShop;

  /// Raised after the selection moved to another item.
  Engine::Event<Item*> OnCurrentSelectedItemChanged;

  /// -1: nothing selected.
  std::int32_t SelectedItemIndex() const { return _selectedItemIndex; }
  /// The item that last received the selection; never cleared.
  Item* CurrentSelectedItem() const { return _currentSelectedItem; }

  /// Restores the saved selection (called once the items are set up). With `canUnSelectAll` false and no
  /// valid saved index, the first open item (else item 0) is selected without saving.
  void SetupShop(Engine::KeyValueStore& store);
  /// Selects and saves the item's first index; false when the shop does not hold it. Does not look at its
  /// open state.
  bool Select(Item* item);
  /// Moves the selection to `newItem`, telling the old and the new item; none or the same does nothing.
  void SetNewCurrentSelectedItem(Item* newItem);
  /// The item at the selection index, or null.
  Item* GetCurrentSelectedItem() const;
  const std::vector<Item*>& GetAllItems() const { return allItemsInShop; }
  /// The index alone says so; the item may be missing.
  bool HasSelection() const { return _selectedItemIndex >= 0; }

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  std::string GetCurrentSelectedItemIndexStoreKey() const { return shopID + "CurrentSelectedItemKey"; }

private:
  void OnAnyItemIsOpenChanged(Item* item, bool isOpen);
  std::int32_t FirstOpenIndex() const;

  std::int32_t _selectedItemIndex = -1;
  Item* _currentSelectedItem = nullptr;
  /// Bound by `SetupShop`: a shop never set up never writes.
  Engine::KeyValueStore* _store = nullptr;
};

}  // namespace Velkor::ItemSystem
