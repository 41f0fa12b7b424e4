/*
 * Checks how the level manager links characters, deaths and win or lose requests to the state of
 * the game loop. Each test starts with one player and one rival that have already lived through a
 * frame, and with an empty log. Requests go through the manager to the game loop; the tests then
 * read the loop's state, the recorded actions, the log and whether the characters are switched on.
 */
#include "game/core/LevelManager.h"

#include <gtest/gtest.h>

#include "game/core/Health.h"
#include "game/numbers/CharacterNumberController.h"
#include "tests/game/LevelFixture.h"

namespace {

using Velkor::Core::GameActionType;
using Velkor::GameLoopSystem::GameLoopState;

class LevelManagerTest : public Testing::LevelFixture {
protected:
  void SetUp() override {
    LevelFixture::SetUp();
    player = AddPlayer().motor;
    rival = AddRival({3.0f, 0.0f, 0.0f}).motor;
    world.Frames(1);
    // Removes the lines written during setup, so that the first line a test finds comes from its
    // own calls.
    world.LogLines().Clear();
  }
  Ravlin::Core::Character* player = nullptr;
  Ravlin::Core::Character* rival = nullptr;
};

TEST_F(LevelManagerTest, TheStartAndEndActionsSwitchEveryCharacterAndAreLogged) {
  game->StartGame();
  EXPECT_TRUE(player->IsGameOn());
  EXPECT_TRUE(rival->IsGameOn());
  ASSERT_FALSE(world.LogLines().Lines().empty());
  EXPECT_EQ(world.LogLines().Lines().front().text, "Start Game ");

  level->WinGame();
  EXPECT_EQ(State(), GameLoopState::Win);
  EXPECT_FALSE(player->IsGameOn());
  EXPECT_FALSE(rival->IsGameOn());
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Info, "End Game "));
}

TEST_F(LevelManagerTest, OnlyTheFirstAcceptedRequestDecidesTheMatch) {
  // A request the game loop refuses (before the start) leaves the match open.
  level->WinGame();
  EXPECT_FALSE(level->IsGameCompleted());
  game->StartGame();
  level->LoseGame();
  EXPECT_EQ(State(), GameLoopState::Lose);
  EXPECT_TRUE(level->IsGameCompleted());

  // The player reaching the goal afterwards changes nothing, and the manager does not even ask.
  recorder.actions.clear();
  world.LogLines().Clear();
  level->WinGame();
  EXPECT_EQ(State(), GameLoopState::Lose);
  EXPECT_TRUE(recorder.actions.empty());
  EXPECT_FALSE(world.LogLines().Contains("Can't Win Game"));
}

TEST_F(LevelManagerTest, ARivalsDeathLosesTheMatch) {
  game->StartGame();
  rival->GetHealth()->ForceDie();
  EXPECT_EQ(State(), GameLoopState::Lose);
  // The whole list is compared, so a second lose request from the same death would fail here.
  EXPECT_EQ(recorder.actions, (std::vector<GameActionType>{GameActionType::StartGame, GameActionType::LoseGame}));
  EXPECT_FALSE(player->IsGameOn());
}

TEST_F(LevelManagerTest, ADeathBeforeTheStartLeavesTheLevelWinnable) {
  rival->GetHealth()->ForceDie();
  // The early death is not saved up either: the match starts normally and can still be won below.
  EXPECT_EQ(State(), GameLoopState::PreGame);
  game->StartGame();
  EXPECT_TRUE(player->IsGameOn());
  player->Get<Ravlin::NumberSystem::CharacterNumberController>()->Win();
  EXPECT_EQ(State(), GameLoopState::Win);
}

TEST_F(LevelManagerTest, TheInstanceReadsAsNoneOnceDestroyed) {
  EXPECT_EQ(Ravlin::Core::LevelManager::Instance(), level);
  world.World().Destroy(level->Object());
  // Read straight after the destruction, with no frame in between, so the instance has to be gone
  // at once. The team manager is separate and stays until its own object is destroyed.
  EXPECT_EQ(Ravlin::Core::LevelManager::Instance(), nullptr);
  EXPECT_EQ(Ravlin::NumberSystem::TeamManager::Instnace(), teams);
  world.World().Destroy(teams->Object());
  EXPECT_EQ(Ravlin::NumberSystem::TeamManager::Instnace(), nullptr);
  // A death with no match manager left harms nothing.
  rival->GetHealth()->ForceDie();
  // Lets a frame pass so that work the death may put off until then runs without the managers too.
  world.Frames(1);
}

}  // namespace
