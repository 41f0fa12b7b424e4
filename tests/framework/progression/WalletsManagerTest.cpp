/*
 * Checks how the manager loads the wallets it lists, finds them by id and saves or resets them
 * together. Each test fills the list through Start, which then starts the engine manager so that
 * it sets up the module. After that, scene loads, focus loss and data resets reach the wallets
 * through the manager. A wallet left out of the set-up has no store, so nothing done to it can
 * reach a saved balance.
 */
#include "framework/progression/WalletsManager.h"

#include <gtest/gtest.h>

#include "engine/save/KeyValueStore.h"
#include "framework/core/GameActionEvent.h"
#include "framework/progression/Wallet.h"
#include "tests/framework/EngineManagerRig.h"
#include "tests/support/TestWorld.h"

namespace {

using Velkor::Core::GameActionEvent;
using Velkor::Core::GameActionType;
using Velkor::WalletSystem::Wallet;
using Velkor::WalletSystem::WalletsManager;

class WalletsManagerTest : public ::testing::Test {
protected:
  WalletsManagerTest() {
    Name(money, "Money");
    Name(diamond, "Diamond");
  }
  // The id forms the store key, while the asset name is what error lines show, such as
  // "DiamondWallet".
  static void Name(Wallet& wallet, const char* id) {
    wallet.walletID = id;
    wallet.SetName(std::string(id) + "Wallet");
  }
  // The list and the money wallet have to be assigned before rig.Start(), because set-up reads
  // them.
  WalletsManager& Start(std::vector<Wallet*> listed, Wallet* moneyWallet) {
    auto& manager = rig.AddModule<WalletsManager>("Wallets");
    manager.allWallets = std::move(listed);
    manager.money = moneyWallet;
    rig.Start();
    return manager;
  }
  Engine::KeyValueStore& Store() { return world.World().Store(); }

  Testing::TestWorld world;
  Testing::EngineManagerRig rig{world};
  Wallet money;
  Wallet diamond;
};

TEST_F(WalletsManagerTest, SetupLoadsTheListedWalletsAndFindsThemById) {
  Store().Save("WalletKEY_Money", 42.0);
  WalletsManager& manager = Start({&money, &diamond}, &money);
  EXPECT_EQ(WalletsManager::Instance(), &manager);
  EXPECT_EQ(manager.GetMoneyWallet(), &money);
  EXPECT_EQ(money.MainValue(), 42);
  EXPECT_EQ(diamond.MainValue(), 10);
  Wallet* found = nullptr;
  EXPECT_TRUE(manager.TryGetWallet("Diamond", found));
  EXPECT_EQ(found, &diamond);
  // A failed lookup also clears the output, which still pointed at the Diamond wallet.
  EXPECT_FALSE(manager.TryGetWallet("Gold", found));
  EXPECT_EQ(found, nullptr);
}

// The first wallet with an id keeps it. The twin and the unlisted wallet get no store, so adding
// 100 to each and saving leaves the stored 3 as it was.
TEST_F(WalletsManagerTest, ARepeatedIdOrAnUnlistedMoneyWalletIsNeverLoadedNorWritten) {
  Wallet twin;
  Name(twin, "Diamond");
  Wallet unlisted;
  Name(unlisted, "Gold");
  Store().Save("WalletKEY_Diamond", 3.0);
  WalletsManager& manager = Start({&diamond, nullptr, &twin}, &unlisted);
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "allWallets[1] is empty; expected a wallet"));
  EXPECT_TRUE(world.LogLines().Contains(
      Engine::LogLevel::Error,
      "allWallets[2] (DiamondWallet) repeats the walletID \"Diamond\"; expected unique ids. It is neither loaded "
      "nor saved"));
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "money (GoldWallet) is not among the loaded wallets"));
  EXPECT_EQ(diamond.MainValue(), 3);
  EXPECT_EQ(twin.MainValue(), 0) << "never loaded";
  Wallet* found = nullptr;
  ASSERT_TRUE(manager.TryGetWallet("Diamond", found));
  EXPECT_EQ(found, &diamond);

  twin.Add(100);
  unlisted.Add(100);
  manager.Save();
  EXPECT_EQ(Store().Load("WalletKEY_Diamond", 0.0), 3);
  EXPECT_FALSE(Store().HasKey("WalletKEY_Gold"));
}

TEST_F(WalletsManagerTest, ASceneLoadClearsTheCurrentValuesAndSavingWritesTheChangedWallets) {
  WalletsManager& manager = Start({&money, &diamond}, &money);
  money.Add(5);
  diamond.Add(2);
  GameActionEvent::Trigger(GameActionType::SceneLoaded, false);
  EXPECT_EQ(money.CurrentValue(), 0);
  EXPECT_EQ(diamond.CurrentValue(), 0);
  EXPECT_EQ(money.MainValue(), 15);
  GameActionEvent::Trigger(GameActionType::ReloadGame, false);
  // Gives the current value something to lose: a ReloadGame that cleared it as SceneLoaded does
  // would bring this 1 back to 0.
  money.Add(1);
  GameActionEvent::Trigger(GameActionType::ReloadGame, false);
  EXPECT_EQ(money.CurrentValue(), 1) << "other actions are ignored";

  // The engine manager saves its modules when the application loses focus.
  world.World().NotifyFocusChanged(false);
  EXPECT_FALSE(money.HasChanged());
  EXPECT_FALSE(diamond.HasChanged());
  // The reset writes at once, so the store holds 10 without another save.
  manager.ResetAllWallets();
  EXPECT_EQ(money.MainValue(), 10);
  EXPECT_EQ(Store().Load("WalletKEY_Money", 0.0), 10);
}

TEST_F(WalletsManagerTest, ADataResetReloadsEveryWalletAtItsStartAmount) {
  Start({&money, &diamond}, &money);
  money.Add(5);
  // Sets the modules up a second time over an emptied store. The ids known from the first set-up
  // must not count then, or each wallet would be refused as a repeat of itself.
  rig.manager->ResetAllGameData();
  EXPECT_EQ(money.MainValue(), 10);
  EXPECT_EQ(money.CurrentValue(), 0);
  EXPECT_FALSE(world.LogLines().Contains(Engine::LogLevel::Error, "repeats the walletID"))
      << "a second set-up is no duplicate";
}

}  // namespace
