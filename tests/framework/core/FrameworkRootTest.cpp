/*
 * Checks that the Framework design asset gives a complete, working root, and that a malformed
 * design is reported rather than refused. The first test loads the design, builds the root and
 * then reads the managers through their static instances, so the build has to come before those
 * reads. The second test registers a design from text in memory and looks at both the resulting
 * object and the log.
 */
#include "framework/core/FrameworkRoot.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "framework/core/FrameworkDesign.h"
#include "framework/core/VelkorManager.h"
#include "framework/core/VelkorTimeManager.h"
#include "framework/progression/Item.h"
#include "framework/progression/LevelsManager.h"
#include "framework/progression/ScoreData.h"
#include "framework/progression/ScoreManager.h"
#include "framework/progression/Shop.h"
#include "framework/progression/Wallet.h"
#include "framework/progression/WalletsManager.h"
#include "framework/scene/SceneLoader.h"
#include "tests/framework/FrameworkWorld.h"

namespace {

using Velkor::Core::FrameworkDesign;
using Velkor::Core::VelkorSettings;

TEST(FrameworkRootTest, TheShippedDesignLoadsCleanlyAndBuildsAWorkingRootInARunningScene) {
  Testing::FrameworkWorld world;
  auto* design = world.World().Assets().Load<FrameworkDesign>("Framework");
  ASSERT_NE(design, nullptr);
  EXPECT_EQ(design->settings, world.World().Assets().Load<VelkorSettings>("Settings"));
  EXPECT_EQ(design->cover, Velkor::Core::SceneCover::Fade);

  // Building has to finish the set-up by itself, as the checks that follow run without advancing a
  // frame.
  Engine::SceneObject& root = Velkor::Core::FrameworkRoot::Build(world.GetScene(), *design);
  EXPECT_EQ(Velkor::Core::VelkorManager::Instance(), root.Get<Velkor::Core::VelkorManager>());
  EXPECT_EQ(root.GetScene(), &world.World().KeptScene());
  ASSERT_NE(Velkor::SceneLoaderSystem::SceneLoader::Instance(), nullptr) << "set up by the manager";
  EXPECT_NE(Velkor::Core::VelkorTimeManager::Instance(), nullptr);
  ASSERT_NE(Velkor::LevelsSystem::LevelsManager::Instance(), nullptr);
  EXPECT_EQ(Velkor::LevelsSystem::LevelsManager::Instance()->levelsCount, 10) << "as the design says";
  EXPECT_EQ(Velkor::Core::VelkorManager::Instance()->GetSettings()->GameName(), "Ravlin");

  // The economy: money with its sister currency, the token score, and the shop starting on its free item.
  auto* wallets = Velkor::WalletSystem::WalletsManager::Instance();
  ASSERT_NE(wallets, nullptr);
  // Receives the wallet from TryGetWallet; the test looks only at the returned flag.
  Velkor::WalletSystem::Wallet* diamond = nullptr;
  EXPECT_TRUE(wallets->TryGetWallet("Diamond", diamond));
  ASSERT_NE(wallets->GetMoneyWallet(), nullptr);
  EXPECT_EQ(wallets->GetMoneyWallet()->WalletID(), "Money");
  EXPECT_EQ(wallets->GetMoneyWallet()->MainValue(), 0);
  ASSERT_NE(Velkor::ScoreSystem::ScoreManager::Instance(), nullptr);
  EXPECT_EQ(Velkor::ScoreSystem::ScoreManager::Instance()->MainScore()->ScoreID(), "Tokens");
  ASSERT_EQ(design->shops.size(), 1u);
  const Velkor::ItemSystem::Shop& shop = *design->shops[0];
  // An item left out of the shop, or listed there alone, fails this comparison.
  EXPECT_EQ(shop.allItemsInShop, design->allItems) << "every item is for sale";
  ASSERT_NE(shop.GetCurrentSelectedItem(), nullptr);
  EXPECT_EQ(shop.GetCurrentSelectedItem()->ItemName(), "Cap");
  EXPECT_TRUE(shop.GetCurrentSelectedItem()->IsOpen().Value());
  EXPECT_TRUE(world.LogLines().Lines().empty()) << world.LogLines().Lines().front().text;
}

TEST(FrameworkRootTest, ABadDesignFileNamesTheFileThePlaceAndWhatWasExpected) {
  Testing::FrameworkWorld world;
  // The text is handed over as a file named Broken.json, but the asset is then loaded as Broken,
  // without the extension; the errors have to name the file.
  world.World().Assets().LoadFiles(
      {{"Broken.json", R"({"type": "FrameworkDesign", "name": "Broken", "cover": "Spin", "coverDuration": "long"})"}});
  auto* design = world.World().Assets().Load<FrameworkDesign>("Broken");
  ASSERT_NE(design, nullptr);
  // Spin is not among the allowed covers and long is not a number, so both fields keep their
  // defaults, Fade and 0.3, while the load itself still succeeds.
  EXPECT_EQ(design->cover, Velkor::Core::SceneCover::Fade) << "a bad value keeps the default";
  EXPECT_FLOAT_EQ(design->coverDuration, 0.3f);
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "Broken.json"));
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "one of Fade, Slide"));
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "a number"));
}

}  // namespace
