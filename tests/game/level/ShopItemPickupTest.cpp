/*
 * Drives a shop item pickup from the shop's selection to the model worn on the player's character.
 * Each test selects or unlocks items, lets frames run or triggers the match start, then reads the
 * result back from the item components under the character's dollar animator. The rival is there
 * to show that the item goes to the player alone. Timing matters: a selection made before the
 * start replaces the worn item, one made during the match does not.
 */
#include "game/level/ShopItemPickup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/numbers/CharacterItem.h"
#include "game/numbers/PickupItem.h"
#include "tests/game/EconomyRig.h"

namespace {

using Ravlin::Core::TeamType;

/// The scene's shop item pickup, handing the shipped shop's selection to the player and a rival in the match.
class ShopItemPickupTest : public Testing::EconomyRig {
protected:
  void SetUp() override {
    EconomyRig::SetUp();
    // Wired before it starts, as a scene file does.
    Engine::SceneObject& object = world.Create("Shop Item");
    // Keeps the component from running until both shop and pickup are set; the object is switched
    // on again below, once the pickup child exists.
    object.SetActive(false);
    wearer = &object.AddComponent<Ravlin::LevelSystem::ShopItemPickup>();
    wearer->shop = shop;
    wearer->pickup = &world.Create("Pickup", &object.GetTransform()).AddComponent<Ravlin::PickupSystem::PickupItem>();
    object.SetActive(true);
    rival = &AddNumber(TeamType::Team1, {4.0f, 0.0f, 0.0f});
    player = AddPlayer().number;
  }
  /// The names of the items a character wears.
  static std::vector<std::string> Worn(const Ravlin::NumberSystem::CharacterNumberController& number) {
    std::vector<std::string> worn;
    // The search passes true so that hidden items are found too, and IsActive then drops them. An
    // old model still in the hierarchy but switched off therefore does not count as worn.
    for (auto* item : number.dollarAnimator->GetAllInChildren<Ravlin::NumberSystem::CharacterItem>(true)) {
      if (item->IsActive()) worn.push_back(item->Object().Name());
    }
    return worn;
  }
  void StartMatch() {
    // A frame passes before the start, so the scene's components have already run when the start
    // action reaches them.
    world.Frames(1);
    game->StartGame();
  }

  Ravlin::LevelSystem::ShopItemPickup* wearer = nullptr;
  Ravlin::NumberSystem::CharacterNumberController* rival = nullptr;
  Ravlin::NumberSystem::CharacterNumberController* player = nullptr;
};

TEST_F(ShopItemPickupTest, TheSelectionIsWornBehindTheStartMenuSwappedUntilTheMatchStartsAndThenKept) {
  Velkor::ItemSystem::Item& halo = ShopItem("Halo");
  Velkor::ItemSystem::Item& horns = ShopItem("Horns");
  halo.Unlock();
  horns.Unlock();
  shop->Select(&halo);
  world.Frames(1);
  EXPECT_EQ(Worn(*player), std::vector<std::string>{"Halo"}) << "from the level's first frame";
  EXPECT_TRUE(Worn(*rival).empty());
  EXPECT_FALSE(wearer->pickup->Object().ActiveSelf()) << "the pickup is used up";

  shop->Select(&horns);
  // Longer than the single frame used elsewhere, because the new model's scale is checked below
  // and must have finished growing to one.
  world.Seconds(0.3);
  EXPECT_EQ(Worn(*player), std::vector<std::string>{"Horns"}) << "the new selection in place of the old";
  for (auto* item : player->dollarAnimator->GetAllInChildren<Ravlin::NumberSystem::CharacterItem>(false)) {
    EXPECT_EQ(item->Object().Name(), "Horns") << "the only model shown";
    EXPECT_EQ(item->GetTransform().LocalScale(), Engine::Vector3::One()) << "popped in";
  }

  StartMatch();
  // The list keeps duplicates, so a second Horns put on by the start would fail here.
  EXPECT_EQ(Worn(*player), std::vector<std::string>{"Horns"}) << "the start wears nothing twice";
  // Halo is unlocked, so only the running match can be what keeps Horns on.
  shop->Select(&halo);
  world.Frames(1);
  EXPECT_EQ(Worn(*player), std::vector<std::string>{"Horns"}) << "kept while the match runs";
}

TEST_F(ShopItemPickupTest, OnTheFirstStartTheFreeItemIsWornAndALockedSelectionNever) {
  StartMatch();
  EXPECT_EQ(Worn(*player), std::vector<std::string>{"Cap"}) << "the shop's fallback to its first open item";

  shop->Select(&ShopItem("Crown"));
  // Called directly because the match is already running; this repeats the start's handling with
  // Crown, which was never unlocked, as the selection.
  wearer->OnActionTriggered(Velkor::Core::GameActionType::StartGame);
  EXPECT_EQ(Worn(*player), std::vector<std::string>{"Cap"}) << "a locked item is not the player's to wear";
}

TEST_F(ShopItemPickupTest, WithoutAPlayerInTheMatchOrWithoutItsPartsItSaysSo) {
  // The player's object stays in the scene; only the match manager's list is emptied, and that is
  // where the pickup looks for the player.
  level->allCharacters.clear();
  StartMatch();
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error,
                                        "ShopItemPickup on Shop Item: the match manager lists no character of the "
                                        "player's team; no shop item is worn"));
  wearer->pickup = nullptr;
  wearer->OnActionTriggered(Velkor::Core::GameActionType::StartGame);
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error,
                                        "ShopItemPickup on Shop Item: expected a shop and an item pickup"));
}

}  // namespace
