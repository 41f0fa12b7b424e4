/*
 * Plays a shopper on the whole stack: wallet, items manager, shop and screen. Open sets the
 * balance, starts the managers, then shows the screen; Tap presses the pointer over a slot, whose
 * button buys or selects the item, and the tests read the outcome from the slot states, the
 * wallet, the store and the log. Open has to come before Tap, as the slots are built when the
 * screen is shown.
 */
#include "framework/progression/ShopUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/save/KeyValueStore.h"
#include "framework/progression/Item.h"
#include "framework/progression/ItemsManager.h"
#include "framework/progression/Shop.h"
#include "framework/progression/ShopItemSlot.h"
#include "framework/progression/Wallet.h"
#include "framework/progression/WalletsManager.h"
#include "tests/framework/EngineManagerRig.h"
#include "tests/framework/progression/ShopScreen.h"
#include "tests/framework/ui/PopupRig.h"
#include "tests/support/TestWorld.h"

namespace {

using Velkor::ItemSystem::Item;
using Velkor::ItemSystem::ItemsManager;
using Velkor::ItemSystem::Shop;
using State = Velkor::ItemSystem::ShopItemSlot::State;

/// The framework with a money wallet and a shop "Wear" of three items costing 20 (the first free), and the shop
/// screen, tapped through the pointer.
class ShopUITest : public ::testing::Test {
protected:
  ShopUITest() {
    money.walletID = "Money";
    const char* names[] = {"Cap", "Crown", "Halo"};
    for (int i = 0; i < 3; ++i) {
      items[i].itemName = names[i];
      items[i].itemSprite = std::string(names[i]) + "Sprite";
      shop.allItemsInShop.push_back(&items[i]);
    }
    items[0].isFree = true;
    shop.shopID = "Wear";
  }
  /// Starts the framework with `balance` in the wallet and shows the shop screen.
  void Open(double balance) {
    // Balance and module lists go in before rig.Start(), which sets the managers up; the screen
    // follows, since its slots show the open and selected state found there. The final frame lays
    // out the grid, so that Tap finds real positions.
    money.startAmount = balance;
    auto& wallets = rig.AddModule<Velkor::WalletSystem::WalletsManager>("Wallets");
    wallets.money = &money;
    wallets.allWallets = {&money};
    auto& manager = rig.AddModule<ItemsManager>("Items");
    manager.allItems = {&items[0], &items[1], &items[2]};
    manager.shops = {&shop};
    rig.Start();
    screen.Show();
    world.Frames(1);
  }
  void Tap(std::size_t slot) {
    const Engine::Vector2 point = screen.WindowPoint(slot, world.World());
    // Press and release each get a frame of their own; set within one frame, the press would be
    // overwritten before the button could see it.
    world.World().Input().SetPointer(true, point);
    world.Frames(1);
    world.World().Input().SetPointer(false, point);
    world.Frames(1);
  }
  std::vector<State> States() const {
    std::vector<State> states;
    for (std::size_t i = 0; i < screen.ui->Slots().size(); ++i) states.push_back(screen.Slot(i).CurrentState());
    return states;
  }
  Engine::Transform& Picture(std::size_t slot) { return screen.Slot(slot).image->GetTransform(); }
  // Without a notification module, shop messages land in the info log, where this looks for them.
  bool Said(const char* message) { return world.LogLines().Contains(Engine::LogLevel::Info, message); }
  Engine::KeyValueStore& Store() { return world.World().Store(); }

  Testing::TestWorld world;
  Testing::EngineManagerRig rig{world};
  Velkor::WalletSystem::Wallet money;
  Item items[3];
  Shop shop;
  Testing::ShopScreen screen{world.World(), shop};
};

TEST_F(ShopUITest, TheFirstStartShowsTheFreeItemSelectedAndTheOthersLockedWithTheirPrices) {
  Open(15);
  ASSERT_EQ(screen.ui->Slots().size(), 3u);
  EXPECT_FALSE(screen.ui->shopItemSlotPrefab->Object().ActiveSelf()) << "the template hides";
  EXPECT_EQ(States(), (std::vector<State>{State::Selected, State::Locked, State::Locked}));
  EXPECT_FALSE(Store().HasKey("WearCurrentSelectedItemKey"));
  const auto& locked = screen.Slot(1);
  EXPECT_EQ(locked.nameText->text, "Crown");
  EXPECT_EQ(locked.costText->text, "20 $");
  EXPECT_EQ(locked.image->sprite, "CrownSprite");
  // A locked item shows its picture as a black silhouette; opening it restores white.
  EXPECT_EQ(locked.image->color, (Engine::Color{0, 0, 0, 1}));
  EXPECT_TRUE(locked.lockedObject->Object().ActiveSelf());
  EXPECT_FALSE(locked.selectedObject->Object().ActiveSelf());
  EXPECT_TRUE(screen.Slot(0).selectedObject->Object().ActiveSelf());
  EXPECT_FALSE(screen.Slot(0).lockedObject->Object().ActiveSelf());
  EXPECT_EQ(screen.Slot(0).image->color, (Engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(screen.preview->image->sprite, "CapSprite");
  world.Seconds(1);
  EXPECT_EQ(Picture(0).LocalScale(), (Engine::Vector3{1, 1, 1}));
  EXPECT_EQ(Picture(1).LocalScale(), (Engine::Vector3{0.75f, 0.75f, 0.75f}));
}

TEST_F(ShopUITest, EveryEnablingRebuildsTheSlots) {
  Open(15);
  // The Ref turns false when its slot is destroyed, so it can be tested after the rebuild without
  // touching a dead object.
  const Engine::Ref<Velkor::ItemSystem::ShopItemSlot> first = &screen.Slot(0);
  screen.object->SetActive(false);
  shop.Select(&items[0]);
  EXPECT_TRUE(first) << "the slots stay while the screen is hidden";
  screen.object->SetActive(true);
  EXPECT_FALSE(first);
  ASSERT_EQ(screen.ui->Slots().size(), 3u);
  // Gives the destroyed slots a frame to leave the child list before it is counted.
  world.Frames(1);
  EXPECT_EQ(screen.ui->shopItemSlotPrefab->Object().Parent()->Children().size(), 4u) << "three copies and the template";
  EXPECT_EQ(States(), (std::vector<State>{State::Selected, State::Locked, State::Locked}));
}

TEST_F(ShopUITest, TooLittleMoneyBuysNothing) {
  Open(15);
  Tap(1);
  EXPECT_TRUE(Said("No Enough Money!"));
  EXPECT_EQ(money.MainValue(), 15);
  EXPECT_FALSE(items[1].IsOpen().Value());
  EXPECT_EQ(States(), (std::vector<State>{State::Selected, State::Locked, State::Locked}));
  EXPECT_FALSE(Store().HasKey("CrownIsOpenKeyMainItemsManager"));
}

TEST_F(ShopUITest, EnoughMoneyBuysOpensAndSelectsTheItem) {
  Open(25);
  Tap(1);
  // 25 - 20 = 5 is left and stored; the same tap also stores the item as open and index 1 as
  // selected.
  EXPECT_EQ(money.MainValue(), 5);
  EXPECT_EQ(Store().Load("WalletKEY_Money", 0.0), 5);
  EXPECT_TRUE(Store().Load("CrownIsOpenKeyMainItemsManager", false));
  EXPECT_EQ(Store().Load("WearCurrentSelectedItemKey", -1), 1);
  EXPECT_EQ(States(), (std::vector<State>{State::UnLocked, State::Selected, State::Locked}));
  EXPECT_EQ(screen.Slot(1).image->color, (Engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(screen.preview->image->sprite, "CrownSprite");
  EXPECT_LT(screen.preview->image->GetTransform().LocalScale().x, 0.5f) << "the preview pops from nothing";
  world.Seconds(1);
  EXPECT_EQ(screen.preview->image->GetTransform().LocalScale(), (Engine::Vector3{1, 1, 1}));

  // The selected item again: nothing paid. Then the open first item, for free.
  Tap(1);
  EXPECT_TRUE(Said("Already Selected"));
  Tap(0);
  EXPECT_EQ(money.MainValue(), 5);
  EXPECT_EQ(States(), (std::vector<State>{State::Selected, State::UnLocked, State::Locked}));
  EXPECT_EQ(Store().Load("WearCurrentSelectedItemKey", -1), 0);
}

TEST_F(ShopUITest, ASlotAnimatesOnlyWhenItsStateChangesAndTheLastChangeWins) {
  Open(100);
  world.Seconds(1);
  // Selected, then unselected again within the pop: it ends at the small size.
  Tap(1);
  world.Seconds(0.1);
  Tap(0);
  world.Seconds(1);
  EXPECT_EQ(Picture(1).LocalScale(), (Engine::Vector3{0.75f, 0.75f, 0.75f}));
  // Moving the selection between 0 and 1 leaves slot 2 as it was: no tween on its picture.
  Tap(1);
  // Kill returns how many tweens it ended on the target, so 0 means slot 2 was left alone; the
  // count for slot 1 shows that a running tween would have been caught.
  EXPECT_EQ(world.World().Tweens().Kill(&Picture(2)), 0);
  EXPECT_GT(world.World().Tweens().Kill(&Picture(1)), 0);
}

TEST_F(ShopUITest, ALockedSelectionIsBoughtAndStaysSelected) {
  // Nothing is free or saved, so the shop falls back to item 0 while it is still locked. Tapping
  // it must buy, not answer that it is already selected: 25 - 20 = 5.
  items[0].isFree = false;
  Open(25);
  ASSERT_EQ(States(), (std::vector<State>{State::Selected, State::Locked, State::Locked})) << "the fallback to item 0";
  Tap(0);
  EXPECT_EQ(money.MainValue(), 5);
  EXPECT_TRUE(items[0].IsOpen().Value());
  EXPECT_FALSE(Said("Already Selected"));
  // Selected takes precedence over Locked, so the states look the same before and after buying;
  // the picture's colour tells the two apart.
  EXPECT_EQ(States(), (std::vector<State>{State::Selected, State::Locked, State::Locked}));
  EXPECT_EQ(screen.Slot(0).image->color, (Engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(Store().Load("WearCurrentSelectedItemKey", -1), 0);
}

TEST_F(ShopUITest, AnItemPricedZeroOrLessOpensWithoutTouchingTheWallet) {
  items[1].cost = 0;
  // A price of -5 must not pay 5 out: the balance stays 0 and no wallet key is written.
  items[2].cost = -5;
  Open(0);
  Tap(2);
  Tap(1);
  EXPECT_TRUE(items[1].IsOpen().Value());
  EXPECT_TRUE(items[2].IsOpen().Value());
  EXPECT_EQ(money.MainValue(), 0);
  EXPECT_FALSE(Store().HasKey("WalletKEY_Money"));
}

TEST_F(ShopUITest, ASlotWithoutItsRequiredPartsSaysSoAndTheScreenStillWorks) {
  // Taken from the template before Open, so the copies lack their picture too. The button is
  // intact, which is why slot 1 can still be bought.
  screen.ui->shopItemSlotPrefab->image = nullptr;
  Open(25);
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error,
                                        "ShopItemSlot on Slot: expected unlockButton, image and selectedObject"));
  Tap(1);
  EXPECT_TRUE(items[1].IsOpen().Value());
}

TEST_F(ShopUITest, WithUnselectingAllowedNothingStartsSelected) {
  // Cap is free and therefore open, but it stays UnLocked: with canUnSelectAll the shop makes no
  // fallback selection.
  shop.canUnSelectAll = true;
  Open(0);
  EXPECT_FALSE(shop.HasSelection());
  EXPECT_EQ(States(), (std::vector<State>{State::UnLocked, State::Locked, State::Locked}));
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(screen.Slot(i).selectedObject->Object().ActiveSelf());
}

TEST_F(ShopUITest, WithANotificationModuleTheMessagesShowInTheToast) {
  // Added before Open so that the popup modules are there when the rig starts.
  Testing::PopupModules popups(rig.root);
  Open(15);
  Tap(1);
  EXPECT_TRUE(popups.toast->Object().ActiveSelf());
  EXPECT_EQ(popups.toast->text->text, "No Enough Money!");
  Tap(0);
  EXPECT_EQ(popups.toast->text->text, "Already Selected") << "forced over the toast still showing";
  EXPECT_FALSE(Said("Already Selected")) << "the toast replaces the stand-in line";
}

}  // namespace
