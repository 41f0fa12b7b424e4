// The economy of the game through the pointer, as a person plays it: a win pays the number carried over the finish,
// which the win menu shows; the start menu's shop button opens the shop, where a tap buys an item and the way
// back leads to the start menu; the item bought is worn in the match that starts next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/progression/Item.h"
#include "framework/progression/ItemsManager.h"
#include "framework/progression/Shop.h"
#include "framework/progression/ShopItemSlot.h"
#include "framework/progression/ShopUI.h"
#include "framework/progression/ShopUIPreview.h"
#include "framework/progression/Wallet.h"
#include "framework/progression/WalletDisplay.h"
#include "framework/progression/WalletsManager.h"
#include "game/core/LevelManager.h"
#include "game/numbers/CharacterItem.h"
#include "game/numbers/CharacterNumberController.h"
#include "tests/app/game/GameFixture.h"

namespace {

using Velkor::GameLoopSystem::GameLoopState;
using State = Velkor::ItemSystem::ShopItemSlot::State;

class GameShopTest : public testing::Test {
protected:
  Testing::GameFixture game{Testing::GameFixture::Options::OwnLevels()};

  void SetUp() override {
    game.Build();
    game.test->Frames(3);
  }

  Velkor::WalletSystem::Wallet& Money() { return *Velkor::WalletSystem::WalletsManager::Instance()->GetMoneyWallet(); }
  Velkor::ItemSystem::ShopUI& Shop() {
    return *game.MenuNamed("Shop").Object().GetInChildren<Velkor::ItemSystem::ShopUI>();
  }
  Velkor::ItemSystem::ShopItemSlot& Slot(const std::string& item) {
    for (const auto& slot : Shop().Slots()) {
      if (slot && slot->GetItem()->ItemName() == item) return *slot;
    }
    throw std::logic_error("no slot of " + item);
  }
  void TapSlot(const std::string& item) {
    game.Tap(*Slot(item).Get<Engine::ScreenRect>());
    game.test->Seconds(0.3);
  }
  /// The text of the label of the display of that widget name on the menu.
  std::string DisplayText(const std::string& menu, const std::string& display) {
    for (auto* found : game.MenuNamed(menu).Object().GetAllInChildren<Velkor::WalletSystem::WalletDisplay>(true)) {
      if (found->widgetName == display) return found->Get<Engine::TextLabel>()->text;
    }
    throw std::logic_error("no display " + display + " on " + menu);
  }
  std::vector<std::string> WornByPlayer() {
    std::vector<std::string> worn;
    auto* player = game.Loader().PlayerCharacter();
    for (auto* item : player->dollarAnimator->GetAllInChildren<Ravlin::NumberSystem::CharacterItem>(true)) {
      if (item->IsActive()) worn.push_back(item->Object().Name());
    }
    return worn;
  }
};

TEST_F(GameShopTest, AWinPaysAndTheMoneyBuysAnItemWornInTheNextMatch) {
  Testing::FrameworkWorld& world = *game.test;

  // The first match: the free cap is worn; the win pays the 20 carried over the finish.
  game.Drag(0.5);
  ASSERT_EQ(game.State(), GameLoopState::InGame);
  EXPECT_EQ(WornByPlayer(), std::vector<std::string>{"Cap"});
  game.Loader().PlayerCharacter()->SetCurrentNumber(20, true);
  Ravlin::Core::LevelManager::Instance()->WinGame();
  ASSERT_TRUE(game.IsOpen("Win"));
  EXPECT_EQ(Money().MainValue(), 20);
  world.Seconds(0.5);
  EXPECT_EQ(DisplayText("Win", "Earned"), "+20 $");
  game.Tap(game.ButtonOn("Win", "Next Level"));
  world.Seconds(1.5);
  ASSERT_EQ(game.State(), GameLoopState::PreGame);

  // The shop, opened from the start menu: six items, the cap selected, the rest locked with their prices.
  game.Tap(game.ButtonOn("Start", "Shop Button"));
  world.Seconds(0.5);
  ASSERT_TRUE(game.IsOpen("Shop"));
  EXPECT_FALSE(game.IsOpen("Start"));
  ASSERT_EQ(Shop().Slots().size(), 6u);
  EXPECT_EQ(Slot("Cap").CurrentState(), State::Selected);
  EXPECT_EQ(Slot("Horns").CurrentState(), State::Locked);
  EXPECT_EQ(Slot("Horns").costText->text, "15 $");
  EXPECT_EQ(DisplayText("Shop", "Money"), "Money: 20 $");

  // Too dear, then bought; the money shown follows.
  TapSlot("Crown");
  EXPECT_EQ(Money().MainValue(), 20);
  EXPECT_EQ(Slot("Crown").CurrentState(), State::Locked);
  TapSlot("Horns");
  EXPECT_EQ(Money().MainValue(), 5);
  EXPECT_EQ(Slot("Horns").CurrentState(), State::Selected);
  EXPECT_EQ(Slot("Cap").CurrentState(), State::UnLocked);
  EXPECT_EQ(DisplayText("Shop", "Money"), "Money: 5 $");
  EXPECT_EQ(game.MenuNamed("Shop").Object().GetInChildren<Velkor::ItemSystem::ShopUIPreview>()->image->sprite, "Horns");

  // Back to the start menu, where the player already wears the horns, and so does the match.
  game.Tap(game.ButtonOn("Shop", "Back"));
  world.Seconds(0.5);
  EXPECT_TRUE(game.IsOpen("Start"));
  EXPECT_FALSE(game.IsOpen("Shop"));
  EXPECT_EQ(WornByPlayer(), std::vector<std::string>{"Horns"}) << "worn behind the start menu at once";
  game.Drag(0.5);
  ASSERT_EQ(game.State(), GameLoopState::InGame);
  EXPECT_EQ(WornByPlayer(), std::vector<std::string>{"Horns"});
  EXPECT_FALSE(world.LogLines().Contains(Engine::LogLevel::Error, "")) << "the economy is complete";
}

}  // namespace
