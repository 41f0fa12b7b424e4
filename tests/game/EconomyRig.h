#pragma once

#include <stdexcept>
#include <string>

#include "engine/assets/Assets.h"
#include "framework/FrameworkDesign.h"
#include "framework/FrameworkRoot.h"
#include "framework/progression/Item.h"
#include "framework/progression/ScoreData.h"
#include "framework/progression/Shop.h"
#include "framework/progression/Wallet.h"
#include "tests/game/level/WorldRig.h"

namespace Testing {

/// The level scene of `WorldRig` with the game's shipped framework built beforehand, as in the game, and its
/// economy at hand: the money and diamond wallets, the token score and the shop of wearables. The level fixture
/// then starts the action channel afresh, so the actions reach the level's listeners only.
class EconomyRig : public WorldRig {
protected:
  void SetUp() override {
    const auto* design = world.World().Assets().Load<Velkor::FrameworkDesign>("Framework");
    ASSERT_NE(design, nullptr);
    Velkor::FrameworkRoot::Build(world.GetScene(), *design);
    money = design->money;
    ASSERT_EQ(design->allWallets.size(), 2u);
    diamond = design->allWallets[1];
    tokens = design->mainScore;
    ASSERT_EQ(design->shops.size(), 1u);
    shop = design->shops[0];
    ASSERT_TRUE(money && diamond && tokens && shop);
    WorldRig::SetUp();
  }

  /// The shop's item of that name.
  Velkor::ItemSystem::Item& ShopItem(const std::string& name) const {
    for (Velkor::ItemSystem::Item* item : shop->allItemsInShop) {
      if (item->ItemName() == name) return *item;
    }
    throw std::out_of_range("no shop item " + name);
  }

  Velkor::WalletSystem::Wallet* money = nullptr;
  Velkor::WalletSystem::Wallet* diamond = nullptr;
  Velkor::ScoreSystem::ScoreData* tokens = nullptr;
  Velkor::ItemSystem::Shop* shop = nullptr;
};

}  // namespace Testing
