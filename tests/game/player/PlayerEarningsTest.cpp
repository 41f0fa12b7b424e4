/*
 * Checks what the player earns: points in the main score for tokens taken, and money for a won
 * level. Tokens are placed by hand and collected through touch, while wins and losses are
 * triggered directly on the level. Results are read from the modules and also from the key-value
 * store, to show that they were saved. The last test runs on a level without score or wallet
 * modules.
 */
#include "game/player/PlayerEarnings.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/save/KeyValueStore.h"
#include "game/level/PickupArea.h"
#include "tests/game/EconomyRig.h"

namespace {

using Engine::Vector3;
using Ravlin::Core::TeamType;

class PlayerEarningsTest : public Testing::EconomyRig {
protected:
  /// A shown token of `team` worth 1 at `spot`, in a small stage of its own.
  void PlaceToken(TeamType team, Vector3 spot) {
    // The test puts its spots 10 units apart, so these small stages don't overlap.
    Ravlin::LevelSystem::Stage& place = AddStage(spot, {4.0f, 4.0f, 4.0f});
    Ravlin::PickupSystem::NumberPickup& token =
        *Ravlin::LevelSystem::LevelBuilder::BuildPickupArea(world.World(), place, std::vector<Vector3>{spot})
             .pickups[0];
    // The team is set before the token is shown, so whoever touches it meets a token of the right
    // team.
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
  // A number of the player's team that isn't the player's own character. It stands on a matching
  // token, so counting by team would give a score of 2.
  AddNumber(TeamType::Player, {10.0f, 0.0f, 0.0f});
  AddNumber(TeamType::Team1, {20.0f, 0.0f, 0.0f});
  Touch();
  EXPECT_EQ(tokens->CurrentScore(), 1) << "only the player's own character earns points";
  EXPECT_EQ(Store().Load("BestScoreKeyTokens", 0), 1);
}

TEST_F(PlayerEarningsTest, AWinPaysTheNumberCarriedOverTheFinishIntoTheMoneyWallet) {
  auto player = AddPlayer();
  world.Frames(1);
  game->StartGame();
  // The start value 1 plus 11 makes the 12 that is paid out below.
  player.number->AddNumber(11);
  level->WinGame();
  EXPECT_EQ(money->MainValue(), 12);
  EXPECT_EQ(money->CurrentValue(), 12) << "what this level earned";
  EXPECT_EQ(Store().Load("WalletKEY_Money", 0.0), 12) << "written at once";
  EXPECT_EQ(diamond->MainValue(), 0);
}

TEST_F(PlayerEarningsTest, ALossPaysNothing) {
  AddPlayer({0.0f, 0.0f, 0.0f}).number->AddNumber(11);
  world.Frames(1);
  game->StartGame();
  level->LoseGame();
  EXPECT_EQ(money->MainValue(), 0);
  // Asking for the key is stricter than loading a 0: a loss must not write the wallet at all.
  EXPECT_FALSE(Store().HasKey("WalletKEY_Money"));
}

/// A level without the framework's modules.
class PlayerEarningsAloneTest : public Testing::WorldRig {};

TEST_F(PlayerEarningsAloneTest, WithoutScoreOrWalletModulesNothingIsEarnedOrSaid) {
  auto player = AddPlayer();
  world.Frames(1);
  world.LogLines().Clear();
  game->StartGame();
  // Raised by hand, so the token path runs without a pickup in the level.
  player.number->OnTokenCollected.Raise(1);
  level->WinGame();
  EXPECT_FALSE(world.LogLines().Contains(Engine::LogLevel::Error, "PlayerEarnings"));
}

}  // namespace
