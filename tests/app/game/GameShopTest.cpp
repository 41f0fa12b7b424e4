// The economy of the game through the pointer, as a person plays it: a win pays the level's reward and a bonus for
// the number carried over the finish, which the win menu counts up; the start menu's shop button opens the shop,
// where a tap buys an item (its picture springs in, the purchase sound plays, "Worn" and "Owned" stand where the
// prices stood) and the way back leads to the start menu; the item bought is worn in the match that starts next.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/NullAudioOutput.h"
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
#include "tests/framework/sound/RecordAudio.h"

namespace {

using Velkor::GameLoopSystem::GameLoopState;
using State = Velkor::ItemSystem::ShopItemSlot::State;

class GameShopTest : public testing::Test {
protected:
  Testing::GameFixture game{Testing::GameFixture::Options::OwnLevels()};
  Engine::NullAudioOutput& audio = Testing::RecordAudio(game.World());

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
  std::string TextOf(const std::string& path) { return game.UiObject(path).Get<Engine::TextLabel>()->text; }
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

  // The first match: the free cap is worn; the win of level 1 pays its 8 and 20 for the number carried over the
  // finish, counted up part by part.
  game.Drag(0.5);
  ASSERT_EQ(game.State(), GameLoopState::InGame);
  EXPECT_EQ(WornByPlayer(), std::vector<std::string>{"Cap"});
  game.Loader().PlayerCharacter()->SetCurrentNumber(20, true);
  Ravlin::Core::LevelManager::Instance()->WinGame();
  ASSERT_TRUE(game.IsOpen("Win"));
  EXPECT_EQ(Money().MainValue(), 28);
  EXPECT_EQ(Money().CurrentValue(), 28) << "one payment";
  world.Seconds(1.1);
  EXPECT_EQ(TextOf("Win/Level Reward"), "Level 1 +8 $");
  const std::string counting = TextOf("Win/Number Left");
  EXPECT_TRUE(counting.rfind("Number left +", 0) == 0 && counting != "Number left +20 $") << counting;
  world.Seconds(1.5);
  EXPECT_EQ(TextOf("Win/Number Left"), "Number left +20 $");
  EXPECT_EQ(TextOf("Win/Stars"), "") << "no stars, no line";
  EXPECT_EQ(TextOf("Win/Earned"), "+28 $");
  game.Tap(game.ButtonOn("Win", "Next Level"));
  world.Seconds(1.5);
  ASSERT_EQ(game.State(), GameLoopState::PreGame);

  // The shop, opened from the start menu: six items, the cap worn, the rest locked with their prices.
  game.Tap(game.ButtonOn("Start", "Shop Button"));
  world.Seconds(0.5);
  ASSERT_TRUE(game.IsOpen("Shop"));
  EXPECT_FALSE(game.IsOpen("Start"));
  ASSERT_EQ(Shop().Slots().size(), 6u);
  EXPECT_EQ(Slot("Cap").CurrentState(), State::Selected);
  EXPECT_EQ(Slot("Cap").costText->text, "Worn");
  EXPECT_EQ(Slot("Horns").CurrentState(), State::Locked);
  EXPECT_EQ(Slot("Horns").costText->text, "15 $");
  EXPECT_EQ(DisplayText("Shop", "Money"), "Money: 28 $");

  // Too dear, then bought, with the purchase sound and the picture springing in; the money shown follows.
  TapSlot("Crown");
  EXPECT_EQ(Money().MainValue(), 28);
  EXPECT_EQ(Slot("Crown").CurrentState(), State::Locked);
  EXPECT_EQ(Slot("Crown").costText->text, "150 $");
  const auto purchases = [&] {
    return std::count_if(audio.Voices().begin(), audio.Voices().end(),
                         [](const auto& voice) { return voice.clipName == "PurchaseClip"; });
  };
  EXPECT_EQ(purchases(), 0);
  game.Tap(*Slot("Horns").Get<Engine::ScreenRect>());
  EXPECT_EQ(purchases(), 1);
  const float springing = Slot("Horns").image->GetTransform().LocalScale().x;
  game.test->Seconds(0.3);
  EXPECT_GT(Slot("Horns").image->GetTransform().LocalScale().x, springing) << "the picture springs in";
  game.test->Seconds(1.0);
  EXPECT_NEAR(Slot("Horns").image->GetTransform().LocalScale().x, 1.0f, 1e-3f);
  EXPECT_EQ(Money().MainValue(), 13);
  EXPECT_EQ(Slot("Horns").CurrentState(), State::Selected);
  EXPECT_EQ(Slot("Horns").costText->text, "Worn");
  EXPECT_EQ(Slot("Cap").CurrentState(), State::UnLocked);
  EXPECT_EQ(Slot("Cap").costText->text, "Owned");
  EXPECT_EQ(DisplayText("Shop", "Money"), "Money: 13 $");
  EXPECT_EQ(game.MenuNamed("Shop").Object().GetInChildren<Velkor::ItemSystem::ShopUIPreview>()->image->sprite, "Horns");
  // Wearing the cap again is free and silent.
  TapSlot("Cap");
  EXPECT_EQ(Money().MainValue(), 13);
  EXPECT_EQ(purchases(), 1);
  EXPECT_EQ(Slot("Horns").costText->text, "Owned");
  TapSlot("Horns");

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

TEST_F(GameShopTest, ALockedSlotTappedWithoutTheMoneyForItReturnsToItsSize) {
  game.Tap(game.ButtonOn("Start", "Shop Button"));
  game.test->Seconds(0.5);
  ASSERT_LT(Money().MainValue(), Slot("Crown").GetItem()->Cost());
  TapSlot("Crown");
  game.test->Seconds(0.5);
  EXPECT_EQ(Slot("Crown").CurrentState(), State::Locked);
  EXPECT_FLOAT_EQ(Slot("Crown").GetTransform().LocalScale().x, 1.0f) << "the finger has gone";
}

}  // namespace
