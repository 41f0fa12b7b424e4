// Wallets, scores, items and shops as designers write them in asset files.
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "framework/progression/Item.h"
#include "framework/progression/ItemProgressionUnlock.h"
#include "framework/progression/ScoreData.h"
#include "framework/progression/Shop.h"
#include "framework/progression/Wallet.h"
#include "tests/framework/FrameworkWorld.h"

namespace {

// Five assets arrive in one JSON array and are fetched by their "name" field and C++ type, so
// "Diamonds" finds the wallet although its walletID is "Diamond". The wallet, score, cape and shop
// pass an ASSERT_NE before use, since a null pointer there would crash the run instead of failing
// one test.
TEST(ProgressionAssetsTest, DesignerDataSetsEveryKindOfProgressionAsset) {
  Testing::FrameworkWorld world;
  Engine::Assets& assets = world.World().Assets();
  assets.LoadFiles({{"Economy.json", R"([
    {"type": "Wallet", "name": "Diamonds", "walletName": "Diamond", "walletID": "Diamond", "startAmount": 2.5,
     "hasMaxAmount": true, "maxAmount": 99, "hasMinAmount": false, "minAmount": -1, "walletSprite": "Gem"},
    {"type": "ScoreData", "name": "Tokens", "scoreID": "Tokens", "startAmount": 3, "allowBelow0": true},
    {"type": "Item", "name": "Cap", "itemName": "Cap", "isFree": true, "cost": 0, "itemSprite": "CapSprite"},
    {"type": "ItemProgressionUnlock", "name": "Cape", "itemName": "Cape", "maxProgression": 50, "cost": 35.5},
    {"type": "Shop", "name": "Wear", "shopID": "Wear", "canUnSelectAll": true, "allItemsInShop": ["Cap", "Cape"]}
  ])"}});
  const auto* wallet = assets.Load<Velkor::WalletSystem::Wallet>("Diamonds");
  ASSERT_NE(wallet, nullptr);
  EXPECT_EQ(wallet->WalletID(), "Diamond");
  // 2.5 has an exact binary form, so plain equality holds; the same goes for the 35.5f cost below.
  EXPECT_EQ(wallet->StartAmount(), 2.5);
  EXPECT_TRUE(wallet->HasMaxAmount());
  EXPECT_EQ(wallet->MaxAmount(), 99);
  EXPECT_FALSE(wallet->hasMinAmount);
  EXPECT_EQ(wallet->WalletSprite(), "Gem");
  const auto* score = assets.Load<Velkor::ScoreSystem::ScoreData>("Tokens");
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->startAmount, 3);
  EXPECT_TRUE(score->allowBelow0);
  const auto* cape = assets.Load<Velkor::ItemSystem::ItemProgressionUnlock>("Cape");
  ASSERT_NE(cape, nullptr);
  EXPECT_EQ(cape->maxProgression, 50);
  EXPECT_EQ(cape->Cost(), 35.5f);
  const auto* shop = assets.Load<Velkor::ItemSystem::Shop>("Wear");
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->canUnSelectAll);
  ASSERT_EQ(shop->allItemsInShop.size(), 2u);
  // Pointer equality shows that the names in allItemsInShop became links to the same objects that
  // Load returns, and that an ItemProgressionUnlock can stand in a list of items.
  EXPECT_EQ(shop->allItemsInShop[0], assets.Load<Velkor::ItemSystem::Item>("Cap"));
  EXPECT_EQ(shop->allItemsInShop[1], cape);
  EXPECT_TRUE(shop->allItemsInShop[0]->IsFree());
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(world.LogLines().Lines().empty()) << world.LogLines().Lines().front().text;
}

}  // namespace
