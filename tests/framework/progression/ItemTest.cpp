/*
 * Covers how an item's open state is loaded, saved and broadcast, for plain items, progression
 * items and items set up by the ItemsManager. Setup ties an item to an owner and a store, and
 * reads the saved state under a key built from the item's name and the owner's ID. Unlock, Lock
 * and AddProgression then write through to that store. Name, isFree and any saved values therefore
 * have to be in place before Setup runs.
 */
#include "framework/progression/Item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/save/KeyValueStore.h"
#include "framework/progression/IItemOwner.h"
#include "framework/progression/ItemProgressionUnlock.h"
#include "framework/progression/ItemsManager.h"
#include "tests/framework/EngineManagerRig.h"
#include "tests/support/TestWorld.h"

namespace {

using Velkor::ItemSystem::IItemOwner;
using Velkor::ItemSystem::Item;
using Velkor::ItemSystem::ItemProgressionUnlock;
using Velkor::ItemSystem::ItemsManager;

class Owner : public IItemOwner {
public:
  explicit Owner(std::string id) : _id(std::move(id)) {}
  std::string GetItemOwnerID() const override { return _id; }

private:
  std::string _id;
};

/// An item "Hat" owned by "Closet", and every broadcast of an open-state change with what the store held then.
class ItemTest : public ::testing::Test {
protected:
  // Composed of the item name "Hat", the text "IsOpenKey" and the owner ID "Closet".
  static constexpr const char* key = "HatIsOpenKeyCloset";

  ItemTest() {
    hat.itemName = "Hat";
    Item::OnAnyItemIsOpenChanged().Subscribe([this](Item* item, bool isOpen) {
      // Loads with the opposite of the new state as the default, so a missing key counts as not
      // yet saved. On an unlock with nothing stored, Load returns false, which differs from true,
      // and the entry reads "after".
      broadcasts.push_back(item->ItemName() + (isOpen ? " open" : " locked") + ", stored " +
                           (Store().Load(key, !isOpen) == isOpen ? "before" : "after"));
    });
  }
  Engine::KeyValueStore& Store() { return world.World().Store(); }

  Testing::TestWorld world;
  Owner closet{"Closet"};
  Item hat;
  std::vector<std::string> broadcasts;
};

TEST_F(ItemTest, UnlockOpensSavesThenBroadcastsOnce) {
  hat.Setup(closet, Store());
  EXPECT_FALSE(hat.IsOpen().Value());
  EXPECT_FALSE(Store().HasKey(key)) << "set-up writes nothing";
  EXPECT_TRUE(hat.Unlock());
  EXPECT_TRUE(Store().Load(key, false));
  EXPECT_EQ(broadcasts, std::vector<std::string>{"Hat open, stored before"});
  EXPECT_TRUE(hat.Unlock());
  EXPECT_EQ(broadcasts.size(), 1u) << "open already";
  EXPECT_TRUE(hat.Lock());
  // The default is true, so reading false proves that Lock stored the value.
  EXPECT_FALSE(Store().Load(key, true));

  // A second item with the same name and owner uses the same key, so it must pick up the state
  // saved there.
  Item again;
  again.itemName = "Hat";
  Store().Save(key, true);
  again.Setup(closet, Store());
  EXPECT_TRUE(again.IsOpen().Value());
}

TEST_F(ItemTest, AFreeItemStartsOpenWhateverWasSaved) {
  hat.isFree = true;
  Store().Save(key, false);
  hat.Setup(closet, Store());
  EXPECT_TRUE(hat.IsOpen().Value());
  EXPECT_TRUE(hat.Unlock());
  // The false saved above is still there. Had Unlock written to the store, this would read true.
  EXPECT_FALSE(Store().Load(key, true)) << "nothing saved";
  EXPECT_TRUE(broadcasts.empty());
}

TEST_F(ItemTest, TwoOwnersKeepSeparateStates) {
  Owner attic{"Attic"};
  hat.Setup(closet, Store());
  hat.Unlock();
  // Setting up the same item again for another owner replaces its state with what is stored for
  // that owner. Nothing is stored for Attic, so it is closed, while Closet's entry stays.
  hat.Setup(attic, Store());
  EXPECT_FALSE(hat.IsOpen().Value());
  EXPECT_TRUE(Store().Load(key, false));
  EXPECT_FALSE(Store().HasKey("HatIsOpenKeyAttic"));
}

TEST_F(ItemTest, AProgressionItemOpensAtItsMaximumAndStartsFromItsProgressOrPurchase) {
  const char* progressKey = "CapeClosetProgression";
  ItemProgressionUnlock cape;
  cape.itemName = "Cape";
  cape.Setup(closet, Store());
  cape.AddProgression(60);
  EXPECT_EQ(Store().Load(progressKey, 0.0f), 60);
  EXPECT_FALSE(cape.IsOpen().Value());
  // The stored total is not capped: 60 + 60 gives 120, past the maximum of 100, and that opens the
  // item. Taking 100 away later leaves 20, yet it remains open.
  cape.AddProgression(60);
  EXPECT_EQ(Store().Load(progressKey, 0.0f), 120);
  EXPECT_TRUE(cape.IsOpen().Value());
  cape.AddProgression(-100);
  EXPECT_TRUE(cape.IsOpen().Value()) << "progress lost never locks it again";

  struct Case {
    const char* name;
    float progress;
    bool savedOpen;
    bool isFree;
    bool open;
  };
  // Any one reason is enough to start open: progress at or above 100, a saved purchase, or being
  // free. The last row shows that progress of 150 wins over a saved closed flag.
  const Case cases[] = {
      {"at its maximum", 100, false, false, true},       {"saved at 20", 20, false, false, false},
      {"bought at 20", 20, true, false, true},           {"free at 0", 0, false, true, true},
      {"stored closed at 150", 150, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store().Save(progressKey, c.progress);
    Store().Save("CapeIsOpenKeyCloset", c.savedOpen);
    ItemProgressionUnlock next;
    next.itemName = "Cape";
    next.isFree = c.isFree;
    next.Setup(closet, Store());
    EXPECT_EQ(next.IsOpen().Value(), c.open);
    EXPECT_EQ(next.CurrentProgression(), c.progress);
  }
}

TEST_F(ItemTest, TheItemsManagerOwnsItsItemsAndReportsAnEmptyEntry) {
  Testing::EngineManagerRig rig(world);
  auto& manager = rig.AddModule<ItemsManager>("Items");
  Item scarf;
  scarf.itemName = "Scarf";
  Item twin;
  twin.itemName = "Hat";
  twin.SetName("HatCopy");
  // The list must be filled before Start, which sets the items up. The empty entry at index 1 and
  // the repeated name at index 3 are each reported by index.
  manager.allItems = {&hat, nullptr, &scarf, &twin};
  rig.Start();
  EXPECT_EQ(ItemsManager::Instance(), &manager);
  EXPECT_TRUE(broadcasts.empty());
  EXPECT_TRUE(world.LogLines().Contains(
      Engine::LogLevel::Error,
      "ItemsManager on Items: allItems[1] is empty; expected an item. The other items are set up"));
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "allItems[3] (HatCopy) repeats the itemName \"Hat\""));
  // Scarf comes after the empty entry, so its saved state shows that set-up carried on past it.
  // The key ends in the manager's own owner ID, "MainItemsManager".
  scarf.Unlock();
  EXPECT_TRUE(Store().Load("ScarfIsOpenKeyMainItemsManager", false));
  EXPECT_TRUE(broadcasts.empty()) << "the set-up dropped every subscriber of the broadcast";
}

}  // namespace
