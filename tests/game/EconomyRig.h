#pragma once

#include <vector>

#include "engine/assets/Assets.h"
#include "framework/progression/Item.h"
#include "framework/progression/ItemsManager.h"
#include "framework/progression/ScoreData.h"
#include "framework/progression/ScoreManager.h"
#include "framework/progression/Shop.h"
#include "framework/progression/Wallet.h"
#include "framework/progression/WalletsManager.h"
#include "tests/framework/EngineManagerRig.h"
#include "tests/game/level/WorldRig.h"

namespace Testing {

/// The level scene of `WorldRig` with the game's shipped economy (content/assets/Economy.json) set up by the
/// framework's modules beforehand, as in the game: the money and diamond wallets, the token score and the shop
/// of wearables. The level fixture then starts the action channel afresh, so the actions reach the level's
/// listeners only.
class EconomyRig : public WorldRig {
protected:
  void SetUp() override {
    Engine::Assets& assets = world.World().Assets();
    money = assets.Load<Velkor::WalletSystem::Wallet>("Money");
    diamond = assets.Load<Velkor::WalletSystem::Wallet>("Diamond");
    tokens = assets.Load<Velkor::ScoreSystem::ScoreData>("Tokens");
    shop = assets.Load<Velkor::ItemSystem::Shop>("Wear");
    ASSERT_TRUE(money && diamond && tokens && shop);
    auto& wallets = framework.AddModule<Velkor::WalletSystem::WalletsManager>("WalletsManager");
    wallets.money = money;
    wallets.allWallets = {money, diamond};
    auto& scores = framework.AddModule<Velkor::ScoreSystem::ScoreManager>("ScoreManager");
    scores.mainScore = tokens;
    scores.scores = {tokens};
    auto& items = framework.AddModule<Velkor::ItemSystem::ItemsManager>("ItemsManager");
    items.allItems = shop->allItemsInShop;
    items.shops = {shop};
    framework.Start();
    WorldRig::SetUp();
  }

  /// The shop's item of that name.
  Velkor::ItemSystem::Item& ShopItem(const std::string& name) const {
    for (Velkor::ItemSystem::Item* item : shop->allItemsInShop) {
      if (item->ItemName() == name) return *item;
    }
    throw std::out_of_range("no shop item " + name);
  }

  EngineManagerRig framework{world};
  Velkor::WalletSystem::Wallet* money = nullptr;
  Velkor::WalletSystem::Wallet* diamond = nullptr;
  Velkor::ScoreSystem::ScoreData* tokens = nullptr;
  Velkor::ItemSystem::Shop* shop = nullptr;
};

}  // namespace Testing
