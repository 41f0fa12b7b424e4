/*
 * Checks when pausing takes effect, what it does to game time and how it depends on the game
 * loop's state. The fixture supplies one wired pair of managers, and the table tests add another
 * pair per row to the same world. Time scale and focus changes belong to the world and reach all
 * pause managers in it, so each row must leave the world unpaused. The two links between the
 * managers serve different directions: the pause manager reads the loop state through gameManager,
 * and the game manager ends a pause through pauseManager.
 */
#include "framework/gameloop/PauseManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/framework/gameloop/GameLoopFixture.h"

namespace {

using Velkor::Core::GameActionType;
using Velkor::GameLoopSystem::GameLoopState;

using PauseManagerTest = Testing::GameLoopFixture;

TEST_F(PauseManagerTest, PauseStopsGameTimeOnceAndUnPauseRestartsIt) {
  // Counts value changes apart from broadcasts. Of the four calls below only the first Pause and
  // the last UnPause change anything, so the count must end at 2.
  int changes = 0;
  pause->IsPaused().OnValueChanged.Subscribe([&](bool) { ++changes; });

  pause->UnPause();
  EXPECT_TRUE(recorder.actions.empty()) << "not paused: nothing to undo";

  pause->Pause();
  pause->Pause();
  EXPECT_TRUE(pause->IsPaused().Value());
  EXPECT_EQ(world.World().Time().TimeScale(), 0.0f);
  // Taken after the pause, so five frames at time scale 0 must add nothing, and comparing the two
  // doubles for exact equality is valid.
  const double gameTime = world.World().Time().GameTime();
  world.Frames(5);
  EXPECT_EQ(world.World().Time().GameTime(), gameTime);

  pause->UnPause();
  EXPECT_FALSE(pause->IsPaused().Value());
  EXPECT_EQ(world.World().Time().TimeScale(), 1.0f);
  world.Frames(1);
  EXPECT_GT(world.World().Time().GameTime(), gameTime);

  EXPECT_EQ(recorder.actions, (std::vector<GameActionType>{GameActionType::Pause, GameActionType::UnPause}));
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(State(), GameLoopState::PreGame) << "pausing leaves the loop state alone";
}

TEST_F(PauseManagerTest, FocusLossPausesOnlyDuringPlay) {
  struct Case {
    GameLoopState state;
    bool pauses;
  };
  const Case cases[] = {{GameLoopState::PreGame, false},
                        {GameLoopState::InGame, true},
                        {GameLoopState::Win, false},
                        {GameLoopState::Lose, false}};
  for (const Case& item : cases) {
    SCOPED_TRACE(Velkor::GameLoopSystem::ToString(item.state));
    Engine::SceneObject& object = world.Create("Game");
    auto& manager = object.AddComponent<Velkor::GameLoopSystem::GameManager>();
    auto& pauseManager = object.AddComponent<Velkor::GameLoopSystem::PauseManager>();
    pauseManager.gameManager = &manager;
    // Win and Lose can be reached only from InGame, so the game is started for every state except
    // PreGame.
    if (item.state != GameLoopState::PreGame) manager.StartGame();
    if (item.state == GameLoopState::Win) manager.WinGame();
    if (item.state == GameLoopState::Lose) manager.LoseGame();

    // The notice goes to the whole world, so the fixture's own pause manager hears it as well. Its
    // game is still in PreGame, so it does not pause or disturb the row.
    world.World().NotifyFocusChanged(false);
    EXPECT_EQ(pauseManager.IsPaused().Value(), item.pauses);
    world.World().NotifyFocusChanged(true);
    EXPECT_EQ(pauseManager.IsPaused().Value(), item.pauses) << "regaining focus never unpauses";

    // Only the InGame row is paused here. Ending that pause restores the shared time scale, which
    // destroying the object alone is not relied on to do.
    pauseManager.UnPause();
    world.World().Destroy(object);
  }

  // A pause manager that cannot see the loop state says so instead of guessing.
  world.World().Destroy(game->Object());
  // With the fixture's pair destroyed and the log emptied, the error checked below can only come
  // from the orphan. The fixture's game and pause pointers must not be used after this.
  world.LogLines().Clear();
  auto& orphan = world.Create("Orphan").AddComponent<Velkor::GameLoopSystem::PauseManager>();
  world.World().NotifyFocusChanged(false);
  EXPECT_FALSE(orphan.IsPaused().Value());
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "PauseManager on Orphan: no gameManager assigned"));
}

TEST_F(PauseManagerTest, ADecidedMatchEndsThePauseAndRefusesTheNext) {
  struct Case {
    const char* name;
    void (Velkor::GameLoopSystem::GameManager::*decide)();
    GameActionType action;
  };
  for (const Case& item : {Case{"win", &Velkor::GameLoopSystem::GameManager::WinGame, GameActionType::WinGame},
                           Case{"loss", &Velkor::GameLoopSystem::GameManager::LoseGame, GameActionType::LoseGame}}) {
    SCOPED_TRACE(item.name);
    Engine::SceneObject& object = world.Create("Game");
    auto& manager = object.AddComponent<Velkor::GameLoopSystem::GameManager>();
    auto& pauseManager = object.AddComponent<Velkor::GameLoopSystem::PauseManager>();
    // This link lets the game manager end the pause when the match is decided; the next one lets
    // the pause manager refuse a new pause afterwards.
    manager.pauseManager = &pauseManager;
    pauseManager.gameManager = &manager;
    manager.StartGame();
    pauseManager.Pause();
    recorder.actions.clear();

    (manager.*item.decide)();
    EXPECT_FALSE(pauseManager.IsPaused().Value());
    EXPECT_EQ(world.World().Time().TimeScale(), 1.0f) << "the finish plays on";
    EXPECT_EQ(recorder.actions, (std::vector<GameActionType>{GameActionType::UnPause, item.action}))
        << "the pause menu closes before the match's menu opens";

    world.LogLines().Clear();
    // Tries both ways into a pause, the direct call and the loss of focus. The recorder was not
    // cleared, so it must still hold just the two actions from the decision.
    pauseManager.Pause();
    world.World().NotifyFocusChanged(false);
    world.World().NotifyFocusChanged(true);
    EXPECT_FALSE(pauseManager.IsPaused().Value());
    EXPECT_EQ(world.World().Time().TimeScale(), 1.0f);
    EXPECT_EQ(recorder.actions.size(), 2u) << "no Pause broadcast";
    EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Info, "Can't Pause, the match is decided"));
    world.World().Destroy(object);
  }
}

}  // namespace
