/*
 * Checks how a shop picks, saves and restores its selected item. The items manager sets the shop
 * up when the rig starts, reading the selected index and the items' open state from the store. A
 * journal records item and shop events in the order they arrive, so the tests can check both what
 * was raised and when.
 */
#include "framework/progression/Shop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/save/KeyValueStore.h"
#include "framework/progression/Item.h"
#include "framework/progression/ItemsManager.h"
#include "tests/framework/EngineManagerRig.h"
#include "tests/support/TestWorld.h"

namespace {

using Velkor::ItemSystem::Item;
using Velkor::ItemSystem::ItemsManager;
using Velkor::ItemSystem::Shop;

/// A shop "Wear" of three items, the first free, set up by an items manager; a journal of selection events.
class ShopTest : public ::testing::Test {
protected:
  static constexpr const char* key = "WearCurrentSelectedItemKey";

  ShopTest() {
    const char* names[] = {"Cap", "Crown", "Halo"};
    for (int i = 0; i < 3; ++i) {
      items[i].itemName = names[i];
      shop.allItemsInShop.push_back(&items[i]);
      items[i].OnSelectionEvent.Subscribe([this, i](bool selected) {
        journal.push_back(items[i].ItemName() + (selected ? " selected" : " unselected"));
      });
    }
    items[0].isFree = true;
    shop.shopID = "Wear";
  }
  void Start() {
    auto& manager = rig.AddModule<ItemsManager>("Items");
    manager.allItems = {&items[0], &items[1], &items[2]};
    manager.shops = {&shop};
    rig.Start();
    // Added after the start, because set-up drops the shop's listeners. The first selection is
    // therefore journalled by the item alone; item listeners survive set-up and can be added in
    // the constructor.
    shop.OnCurrentSelectedItemChanged.Subscribe(
        [this](Item* item) { journal.push_back("shop " + (item != nullptr ? item->ItemName() : "none")); });
  }
  Engine::KeyValueStore& Store() { return world.World().Store(); }

  Testing::TestWorld world;
  Testing::EngineManagerRig rig{world};
  Item items[3];
  Shop shop;
  std::vector<std::string> journal;
};

TEST_F(ShopTest, TheFirstStartSelectsTheFirstOpenItemWithoutSaving) {
  // Crown is stored as open and Cap is no longer free, so the first open item is at index 1.
  Store().Save("CrownIsOpenKeyMainItemsManager", true);
  items[0].isFree = false;
  Start();
  EXPECT_EQ(shop.SelectedItemIndex(), 1);
  EXPECT_EQ(shop.CurrentSelectedItem(), &items[1]);
  EXPECT_TRUE(shop.HasSelection());
  EXPECT_EQ(journal, std::vector<std::string>{"Crown selected"});
  EXPECT_FALSE(Store().HasKey(key));
}

TEST_F(ShopTest, TheSetUpRestoresTheSavedIndexOrFallsBack) {
  struct Case {
    const char* name;
    // -1 would not do for this, as it is the index of having no selection.
    int saved;  // -2: nothing saved
    bool canUnSelectAll;
    bool firstFree;
    int index;
    Item* selected;
  };
  Item* none = nullptr;
  // A saved index counts if it lies within the list, here 0 to 2. Otherwise the shop takes the
  // first open item, or item 0 when none is open, although that item is locked. With
  // canUnSelectAll and nothing saved it selects nothing.
  const Case cases[] = {
      {"saved 2", 2, false, true, 2, &items[2]},
      {"saved out of range", 3, false, true, 0, &items[0]},
      {"nothing open", -2, false, false, 0, &items[0]},
      {"may unselect, nothing saved", -2, true, true, -1, none},
      {"may unselect, saved 1", 1, true, true, 1, &items[1]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world per case keeps the stores apart; the items are shared, so isFree is set anew
    // before each start.
    Testing::TestWorld fresh;
    Shop other;
    other.shopID = "Wear";
    other.canUnSelectAll = c.canUnSelectAll;
    other.allItemsInShop = shop.allItemsInShop;
    Testing::EngineManagerRig otherRig(fresh);
    auto& manager = otherRig.AddModule<ItemsManager>("Items");
    manager.allItems = other.allItemsInShop;
    manager.shops = {&other};
    items[0].isFree = c.firstFree;
    if (c.saved != -2) fresh.World().Store().Save(key, c.saved);
    otherRig.Start();
    EXPECT_EQ(other.SelectedItemIndex(), c.index);
    EXPECT_EQ(other.CurrentSelectedItem(), c.selected);
    EXPECT_EQ(other.HasSelection(), c.index >= 0);
    EXPECT_EQ(fresh.World().Store().HasKey(key), c.saved != -2) << "a fallback is not saved";
  }
}

TEST_F(ShopTest, SelectSavesTheIndexAndMovesTheSelection) {
  Start();
  journal.clear();
  EXPECT_TRUE(shop.Select(&items[2]));
  // The order is part of the check: the old item is unselected, then the new one selected, and the
  // shop's own event comes last.
  EXPECT_EQ(journal, (std::vector<std::string>{"Cap unselected", "Halo selected", "shop Halo"}));
  EXPECT_EQ(Store().Load(key, -1), 2);
  journal.clear();
  // Selecting the current item succeeds without raising events, while an item from elsewhere or
  // null is refused and the selection stays at 2.
  EXPECT_TRUE(shop.Select(&items[2]));
  EXPECT_TRUE(journal.empty()) << "the same item";

  Item stranger;
  EXPECT_FALSE(shop.Select(&stranger));
  EXPECT_FALSE(shop.Select(nullptr));
  EXPECT_EQ(shop.SelectedItemIndex(), 2);
  EXPECT_EQ(shop.GetAllItems().size(), 3u);
}

TEST_F(ShopTest, AnEmptyShopSelectsNothing) {
  shop.allItemsInShop.clear();
  Start();
  EXPECT_EQ(shop.GetCurrentSelectedItem(), nullptr);
  EXPECT_EQ(shop.CurrentSelectedItem(), nullptr);
  EXPECT_TRUE(journal.empty());
}

TEST_F(ShopTest, ARepeatedSetUpKeepsTheSelectionAndDropsTheListeners) {
  Start();
  shop.Select(&items[1]);
  journal.clear();
  // Resetting empties the store and sets the modules up again. The saved index 1 is gone, so Cap,
  // the first open item, takes over from Crown.
  rig.manager->ResetAllGameData();
  EXPECT_EQ(shop.SelectedItemIndex(), 0) << "the store was emptied";
  EXPECT_EQ(journal, (std::vector<std::string>{"Crown unselected", "Cap selected"}))
      << "the shop's own listeners were dropped";
  EXPECT_EQ(shop.OnCurrentSelectedItemChanged.Count(), 0u);
}

}  // namespace
