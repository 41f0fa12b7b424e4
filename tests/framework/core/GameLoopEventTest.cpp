/*
 * Checks the game-loop channel: what it hands to listeners, what it remembers, when it logs, and
 * that its listener list is its own. Listeners receive both states as the caller passed them,
 * while the stored last state is taken from the channel's previous broadcast.
 */
#include "framework/core/GameLoopEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/GameActionEvent.h"
#include "tests/framework/FrameworkWorld.h"

namespace {

using Velkor::GameLoopSystem::GameLoopEvent;
using Velkor::GameLoopSystem::GameLoopState;

class StateRecorder final : public Velkor::GameLoopSystem::IGameLoopEventListener {
public:
  // Pairs in call order, current state first.
  std::vector<std::pair<GameLoopState, GameLoopState>> seen;
  void OnGameStateChanged(GameLoopState currentState, GameLoopState lastState) override {
    seen.emplace_back(currentState, lastState);
  }
};

class GameLoopEventTest : public ::testing::Test {
protected:
  Testing::FrameworkWorld world;
  StateRecorder recorder;
};

TEST_F(GameLoopEventTest, StoredLastStateComesFromTheChannelsHistoryNotTheArgument) {
  GameLoopEvent::AddListener(&recorder);
  GameLoopEvent::Trigger(GameLoopState::InGame, GameLoopState::PreGame);
  // The caller names Lose as the last state, but the broadcast before was InGame: the channel
  // stores InGame and the listener still gets Lose.
  GameLoopEvent::Trigger(GameLoopState::Win, GameLoopState::Lose);
  EXPECT_EQ(GameLoopEvent::CurrentEvent(), GameLoopState::Win);
  EXPECT_EQ(GameLoopEvent::LastEvent(), GameLoopState::InGame);
  ASSERT_EQ(recorder.seen.size(), 2u);
  EXPECT_EQ(recorder.seen[1], std::make_pair(GameLoopState::Win, GameLoopState::Lose));
}

TEST_F(GameLoopEventTest, LogsOnlyWhenAskedWithItsOwnLine) {
  GameLoopEvent::Trigger(GameLoopState::InGame, GameLoopState::PreGame);
  EXPECT_TRUE(world.LogLines().Lines().empty());
  // Logging is off unless the third argument asks for it.
  GameLoopEvent::Trigger(GameLoopState::Lose, GameLoopState::InGame, true);
  ASSERT_EQ(world.LogLines().Lines().size(), 1u);
  EXPECT_EQ(world.LogLines().Lines()[0].text, "Trigger new State => <color=white>Lose</color>");
}

TEST_F(GameLoopEventTest, HasItsOwnListSeparateFromTheActionChannel) {
  GameLoopEvent::AddListener(&recorder);
  Velkor::Core::GameActionEvent::ResetEvent();
  GameLoopEvent::Trigger(GameLoopState::InGame, GameLoopState::PreGame);
  EXPECT_EQ(recorder.seen.size(), 1u);
}

}  // namespace
