/*
 * Builds the framework root from a design asset and checks the result through the managers' static
 * instances, the popups on screen and the log. One test looks at the state right after the build,
 * one loads a scene twice and then drives a notification and a question with a simulated pointer,
 * and one feeds in a design with bad values. Each test owns a fresh world, and the design has to
 * be loaded from that world's assets before a root can be built from it. Log lines count as
 * results too: the shipped design must produce none, the broken one specific errors.
 */
#include "framework/FrameworkRoot.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/TextLabel.h"
#include "framework/FrameworkDesign.h"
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
#include "framework/ui/ask/AskManager.h"
#include "framework/ui/ask/AskPopup.h"
#include "framework/ui/notifications/NotificationManager.h"
#include "framework/ui/notifications/NotificationPopup.h"
#include "tests/framework/FrameworkWorld.h"

namespace {

using Velkor::FrameworkDesign;
using Velkor::AskSystem::AskManager;
using Velkor::Core::VelkorSettings;
using Velkor::NotificationSystem::NotificationManager;

TEST(FrameworkRootTest, TheShippedDesignLoadsCleanlyAndBuildsAWorkingRootInARunningScene) {
  Testing::FrameworkWorld world;
  auto* design = world.World().Assets().Load<FrameworkDesign>("Framework");
  ASSERT_NE(design, nullptr);
  // Compares pointers, not contents: the design's reference and a load by name have to give the
  // same settings object.
  EXPECT_EQ(design->settings, world.World().Assets().Load<VelkorSettings>("Settings"));
  EXPECT_EQ(design->cover, Velkor::SceneCover::Fade);

  // No frame is run after this call, so the instances checked below must come into being while the
  // root is being built.
  Engine::SceneObject& root = Velkor::FrameworkRoot::Build(world.GetScene(), *design);
  EXPECT_EQ(Velkor::Core::VelkorManager::Instance(), root.Get<Velkor::Core::VelkorManager>());
  // The root is built through the test's scene but ends up in the kept scene, which is what lets
  // it outlive later scene loads.
  EXPECT_EQ(root.GetScene(), &world.World().KeptScene());
  ASSERT_NE(Velkor::SceneLoaderSystem::SceneLoader::Instance(), nullptr) << "set up by the manager";
  EXPECT_NE(Velkor::Core::VelkorTimeManager::Instance(), nullptr);
  ASSERT_NE(Velkor::LevelsSystem::LevelsManager::Instance(), nullptr);
  EXPECT_EQ(Velkor::LevelsSystem::LevelsManager::Instance()->levelsCount, 10) << "as the design says";
  EXPECT_EQ(Velkor::Core::VelkorManager::Instance()->GetSettings()->GameName(), "Ravlin");

  // The economy: money with its sister currency, the token score, and the shop starting on its free item.
  auto* wallets = Velkor::WalletSystem::WalletsManager::Instance();
  ASSERT_NE(wallets, nullptr);
  Velkor::WalletSystem::Wallet* diamond = nullptr;
  EXPECT_TRUE(wallets->TryGetWallet("Diamond", diamond));
  ASSERT_NE(wallets->GetMoneyWallet(), nullptr);
  EXPECT_EQ(wallets->GetMoneyWallet()->WalletID(), "Money");
  EXPECT_EQ(wallets->GetMoneyWallet()->MainValue(), 0);
  ASSERT_NE(Velkor::ScoreSystem::ScoreManager::Instance(), nullptr);
  EXPECT_EQ(Velkor::ScoreSystem::ScoreManager::Instance()->MainScore()->ScoreID(), "Tokens");
  ASSERT_EQ(design->shops.size(), 1u);
  const Velkor::ItemSystem::Shop& shop = *design->shops[0];
  EXPECT_EQ(shop.allItemsInShop, design->allItems) << "every item is for sale";
  ASSERT_NE(shop.GetCurrentSelectedItem(), nullptr);
  EXPECT_EQ(shop.GetCurrentSelectedItem()->ItemName(), "Cap");
  EXPECT_TRUE(shop.GetCurrentSelectedItem()->IsOpen().Value());
  ASSERT_NE(NotificationManager::Instance(), nullptr);
  ASSERT_NE(AskManager::Instance(), nullptr);
  EXPECT_FALSE(NotificationManager::Instance()->notificationPopup->Object().ActiveSelf()) << "hidden until asked";
  EXPECT_FALSE(AskManager::Instance()->askPopup->Object().ActiveSelf());
  // The log is expected to be empty at every level. The streamed text is evaluated on failure
  // only, so front() is not called on an empty list.
  EXPECT_TRUE(world.LogLines().Lines().empty()) << world.LogLines().Lines().front().text;
}

/// The centre of an element in screen pixels (y up).
Engine::Vector2 CentreOf(const Engine::Component& element) {
  // Corners 0 and 2 lie diagonally opposite, so halfway between them is the middle. The element
  // needs a ScreenRect on its own object, since the result is dereferenced directly.
  const auto corners = element.Get<Engine::ScreenRect>()->ScreenCorners();
  return (corners[0] + corners[2]) * 0.5f;
}

TEST(FrameworkRootTest, TheToastAndTheQuestionServeEverySceneLoadedAfterTheFirst) {
  Testing::FrameworkWorld world;
  auto* design = world.World().Assets().Load<FrameworkDesign>("Framework");
  ASSERT_NE(design, nullptr);
  bool behind = false;
  world.World().SceneManager().AddScene("Game", [&](Engine::Scene& scene) {
    // The builder runs on both loads. The first root is still alive at the second, so building is
    // skipped then and the same popups serve the new scene.
    if (NotificationManager::Instance() == nullptr) Velkor::FrameworkRoot::Build(scene, *design);
    // A menu over the whole screen, as the game's are.
    Engine::SceneObject& menu = scene.CreateObject("Menu");
    auto& rect = menu.AddComponent<Engine::ScreenRect>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    menu.AddComponent<Engine::Image>();
    // Turns true if the tap meant for the answer falls through to the menu.
    menu.AddComponent<Engine::Button>().onClick.Subscribe([&] { behind = true; });
  });
  world.World().SceneManager().LoadScene(0);
  world.Frames(2);
  NotificationManager* notifications = NotificationManager::Instance();
  world.World().SceneManager().LoadScene(0);
  world.Seconds(1.0);
  ASSERT_EQ(NotificationManager::Instance(), notifications) << "kept across the load";

  notifications->Notify("Saved");
  world.Seconds(0.6);
  const auto& toast = *notifications->notificationPopup;
  EXPECT_EQ(toast.text->text, "Saved");
  const Engine::Vector2 screen = world.World().Screen().WindowSize();
  // Screen y grows upwards here, so above 0.8 of the height means the top fifth; on a height of
  // 1000 the centre must lie over 800.
  EXPECT_GT(CentreOf(toast).y, screen.y * 0.8f) << "at the top of the screen";

  bool yes = false;
  AskManager::Instance()->Ask(Velkor::AskSystem::Question(
      "Sure?", {{"Yes", {0.0f, 1.0f, 1.0f, 1.0f}, [&] { yes = true; }}, {"No", {1.0f, 0.0f, 0.0f, 1.0f}}}));
  world.Seconds(0.6);
  const auto& answers = AskManager::Instance()->askPopup->Buttons();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0]->image->color, (Engine::Color{0.0f, 1.0f, 1.0f, 1.0f}));
  EXPECT_EQ(answers[1]->Object().GetInChildren<Engine::TextLabel>(false)->text, "No");
  const Engine::Vector2 left = CentreOf(*answers[0]);
  const Engine::Vector2 right = CentreOf(*answers[1]);
  EXPECT_LT(left.x, right.x) << "the row lays the answers out side by side, in answer order";
  EXPECT_FLOAT_EQ(left.y, right.y);
  EXPECT_NEAR((left.x + right.x) / 2.0f, screen.x / 2.0f, 1.0f) << "centred";

  // The pointer's y counts from the top while the centre counts from the bottom, hence the flip:
  // on a height of 1000, a centre at 400 becomes 600. Press and release are a frame apart to make
  // a tap.
  world.World().Input().SetPointer(true, {left.x, screen.y - left.y});
  world.Frames(1);
  world.World().Input().SetPointer(false, {left.x, screen.y - left.y});
  world.Seconds(0.7);
  EXPECT_TRUE(yes) << "a tap on the answer reaches it over the scene's menu";
  EXPECT_FALSE(behind);
  EXPECT_FALSE(AskManager::Instance()->askPopup->Object().ActiveSelf());
  EXPECT_FALSE(world.LogLines().Contains(Engine::LogLevel::Error, ""));
}

TEST(FrameworkRootTest, ABadDesignFileNamesTheFileThePlaceAndWhatWasExpected) {
  Testing::FrameworkWorld world;
  world.World().Assets().LoadFiles(
      {{"Broken.json", R"({"type": "FrameworkDesign", "name": "Broken", "cover": "Spin", "coverDuration": "long"})"}});
  auto* design = world.World().Assets().Load<FrameworkDesign>("Broken");
  // Loading still gives an object, so the wrong fields can be checked one by one: Spin is not a
  // known cover and long is not a number, and both fall back to their defaults.
  ASSERT_NE(design, nullptr);
  EXPECT_EQ(design->cover, Velkor::SceneCover::Fade) << "a bad value keeps the default";
  EXPECT_FLOAT_EQ(design->coverDuration, 0.3f);
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "Broken.json"));
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "one of Fade, Slide"));
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "a number"));
}

}  // namespace
