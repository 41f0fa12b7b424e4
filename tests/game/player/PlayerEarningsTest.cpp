/*
 * Checks what the player earns in a level: score points for the tokens its own character takes,
 * and money for a win. The token test places tokens already shown and lets the characters standing
 * on them take them through Touch. The win test plays a match to its end and compares the itemised
 * payment with the wallet and the store. A second fixture, without score and wallet modules,
 * checks that the earnings stay quiet there.
 */
#include "game/player/PlayerEarnings.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/save/KeyValueStore.h"
#include "framework/core/VelkorManager.h"
#include "framework/progression/LevelsManager.h"
#include "game/level/PickupArea.h"
#include "tests/game/EconomyRig.h"

namespace {

using Engine::Vector3;
using Ravlin::Core::TeamType;

class PlayerEarningsTest : public Testing::EconomyRig {
protected:
  /// A shown token of `team` worth 1 at `spot`, in a small stage of its own.
  void PlaceToken(TeamType team, Vector3 spot) {
    Ravlin::LevelSystem::Stage& place = AddStage(spot, {4.0f, 4.0f, 4.0f});
    Ravlin::PickupSystem::NumberPickup& token =
        *Ravlin::LevelBuilder::BuildPickupArea(world.World(), place, std::vector<Vector3>{spot}).pickups[0];
    token.InitializePickup(nullptr, teams->GetTeam(team));
    token.SetActive(true, true);
  }
  Engine::KeyValueStore& Store() { return world.World().Store(); }
};

TEST_F(PlayerEarningsTest, EveryTokenThePlayerTakesCountsInTheMainScore) {
  PlaceToken(TeamType::Player, {0.0f, 0.0f, 0.0f});
  PlaceToken(TeamType::Player, {10.0f, 0.0f, 0.0f});
  PlaceToken(TeamType::Team1, {20.0f, 0.0f, 0.0f});
  AddPlayer({0.0f, 0.0f, 0.0f});
  // Has the player's team but is not the player's character, so the token it takes must not score.
  AddNumber(TeamType::Player, {10.0f, 0.0f, 0.0f});
  AddNumber(TeamType::Team1, {20.0f, 0.0f, 0.0f});
  Touch();
  EXPECT_EQ(tokens->CurrentScore(), 1) << "only the player's own character earns points";
  EXPECT_EQ(Store().Load("BestScoreKeyTokens", 0), 1);
}

TEST_F(PlayerEarningsTest, AWinPaysTheLevelsRewardAndTheBonusesOnceIntoTheMoneyWallet) {
  // The shipped reward: 8 $ for level 1 and 2 $ more for every later level, 1 $ for every point of the number left
  // and 5 $ for every star.
  Velkor::LevelsSystem::LevelsManager::StoreLevelIndexes(Store(), 3);
  Velkor::LevelsSystem::LevelsManager::Instance()->Setup(*Velkor::Core::VelkorManager::Instance());
  auto player = AddPlayer();
  world.Frames(1);
  game->StartGame();
  player.number->AddNumber(3);
  Velkor::LevelsSystem::LevelsManager::Instance()->AddStar(2);
  level->WinGame();
  level->WinGame();
  const auto& paid = player.object->Get<Ravlin::Player::PlayerEarnings>()->PaidForTheWin();
  ASSERT_TRUE(paid.has_value());
  EXPECT_EQ(paid->level, 3) << "the level won, not the one the counter moved on to";
  // Level 3 pays 8 + 2 * 2 = 12. The start number 1 and the 3 added leave 4 points, worth 4, and 2
  // stars at 5 each give 10: together the 26 expected in the wallet.
  EXPECT_EQ(paid->levelReward, 12);
  EXPECT_EQ(paid->points, 4);
  EXPECT_EQ(paid->pointsBonus, 4);
  EXPECT_EQ(paid->stars, 2);
  EXPECT_EQ(paid->starsBonus, 10);
  EXPECT_EQ(money->MainValue(), 26) << "paid once";
  EXPECT_EQ(money->CurrentValue(), 26) << "what this level earned";
  EXPECT_EQ(Store().Load("WalletKEY_Money", 0.0), 26) << "written at once";
  EXPECT_EQ(diamond->MainValue(), 0);
}

TEST_F(PlayerEarningsTest, ALossPaysNothing) {
  AddPlayer({0.0f, 0.0f, 0.0f}).number->AddNumber(11);
  world.Frames(1);
  game->StartGame();
  level->LoseGame();
  EXPECT_EQ(money->MainValue(), 0);
  // Looks for the key itself, since loading it with a default of 0 could not tell an unwritten
  // wallet from an empty one.
  EXPECT_FALSE(Store().HasKey("WalletKEY_Money"));
}

/// A level without the framework's modules.
class PlayerEarningsAloneTest : public Testing::WorldRig {};

TEST_F(PlayerEarningsAloneTest, WithoutScoreOrWalletModulesNothingIsEarnedOrSaid) {
  auto player = AddPlayer();
  world.Frames(1);
  world.LogLines().Clear();
  game->StartGame();
  // Raised by hand because no token is placed here; this covers the scoring side, and WinGame
  // below covers the payment.
  player.number->OnTokenCollected.Raise(1);
  level->WinGame();
  EXPECT_FALSE(world.LogLines().Contains(Engine::LogLevel::Error, "PlayerEarnings"));
}

}  // namespace
