/*
 * Checks how wins move two level indexes, how these are stored and read back, and how the star
 * count is limited and cleared. A GameRun opens a world on a save folder, adds the levels module,
 * sets its fields and only then starts the rig, because stored values and configuration are taken
 * up at the start. Wins and other actions reach the module through the static GameActionEvent, and
 * the tests read the outcome from the module, the store or the log. The folder belongs to the test
 * rather than to the run, so a later run finds what an earlier one wrote.
 */
#include "framework/progression/LevelsManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "engine/save/KeyValueStore.h"
#include "framework/core/GameActionEvent.h"
#include "framework/gameloop/GameManager.h"
#include "tests/framework/EngineManagerRig.h"
#include "tests/support/TestWorld.h"

namespace {

using Velkor::Core::GameActionEvent;
using Velkor::Core::GameActionType;
using Velkor::LevelsSystem::LevelsManager;
using LevelsType = LevelsManager::LevelsType;

constexpr const char* LevelKey = "CurrentLevelIndexStoreKey";
constexpr const char* ContinuesKey = "CurrentContinuesLevelIndexStoreKey";

/// One run of the game: a world on a save folder that outlives it, with the engine manager and the levels
/// module below it.
struct GameRun {
  explicit GameRun(const std::filesystem::path& dataDirectory) : world(Options(dataDirectory)) {}
  static Engine::World::Options Options(const std::filesystem::path& dataDirectory) {
    Engine::World::Options options;
    options.logToConsole = false;
    options.dataDirectory = dataDirectory;
    return options;
  }
  LevelsManager& Start(LevelsType type = LevelsType::Levels, int levelsCount = 10) {
    levels = &rig.AddModule<LevelsManager>("Levels");
    levels->levelsType = type;
    levels->levelsCount = levelsCount;
    rig.Start();
    return *levels;
  }
  Engine::KeyValueStore& Store() { return world.World().Store(); }

  // The rig is constructed from the world, so `world` must stay declared before `rig`.
  Testing::TestWorld world;
  Testing::EngineManagerRig rig{world};
  LevelsManager* levels = nullptr;
};

class LevelsManagerTest : public ::testing::Test {
protected:
  // The event names no receiver: a win reaches whichever manager is listening, so a test should
  // have one started run at a time.
  static void Win(int times) {
    for (int i = 0; i < times; ++i) GameActionEvent::Trigger(GameActionType::WinGame, false);
  }

  Testing::TempDir saves;
  std::unique_ptr<GameRun> run = std::make_unique<GameRun>(saves.Path());
};

TEST_F(LevelsManagerTest, WinsAdvanceBothIndexesAndTheCurrentOneCyclesInTheLevelsMode) {
  struct Case {
    const char* name;
    LevelsType type;
    int levelsCount;
    int wins;
    int current;
    int continues;
  };
  // With 10 levels, nine wins give 1 + 9 = 10; the tenth would give 11 and goes back to 1, while
  // the continues index carries on to 11. With 0 levels even 2 is past the end, so the current
  // index stays at 1 and the continues index still reaches 3 after two wins.
  const Case cases[] = {
      {"fresh install", LevelsType::Levels, 10, 0, 1, 1},
      {"three wins", LevelsType::Levels, 10, 3, 4, 4},
      {"nine wins reach the last level", LevelsType::Levels, 10, 9, 10, 10},
      {"the tenth win cycles", LevelsType::Levels, 10, 10, 1, 11},
      {"the eleventh win", LevelsType::Levels, 10, 11, 2, 12},
      {"endless never cycles", LevelsType::Endless, 10, 10, 11, 11},
      {"no levels: every win goes back to 1", LevelsType::Levels, 0, 2, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Testing::TempDir folder;
    GameRun fresh(folder.Path());
    LevelsManager& levels = fresh.Start(c.type, c.levelsCount);
    Win(c.wins);
    EXPECT_EQ(levels.CurrentLevelIndex(), c.current);
    EXPECT_EQ(levels.CurrentContinuesLevelIndex(), c.continues);
    EXPECT_EQ(levels.NextLevelIndex(), c.current + 1) << "the next index does not cycle";
    EXPECT_EQ(levels.NextContinuesLevelIndex(), c.continues + 1);
    // The fallback 0 differs from the expected indexes, which start at 1, so a key that was not
    // written fails here. A fresh install has not written anything through a win, so it is left
    // out.
    if (c.wins > 0) {
      EXPECT_EQ(fresh.Store().Load(LevelKey, 0), c.current) << "written at once";
      EXPECT_EQ(fresh.Store().Load(ContinuesKey, 0), c.continues);
    }
  }
}

TEST_F(LevelsManagerTest, ALossARestartAndEveryOtherActionChangeNeitherIndex) {
  LevelsManager& levels = run->Start();
  Win(2);
  // Two wins have brought both indexes to 3; a wrong reaction to one of these actions would move
  // them away from it.
  for (GameActionType action :
       {GameActionType::StartGame, GameActionType::LoseGame, GameActionType::ReloadGame, GameActionType::Pause,
        GameActionType::UnPause, GameActionType::EndGame, GameActionType::SceneLoaded, GameActionType::Save}) {
    GameActionEvent::Trigger(action, false);
  }
  EXPECT_EQ(levels.CurrentLevelIndex(), 3);
  EXPECT_EQ(levels.CurrentContinuesLevelIndex(), 3);
  EXPECT_EQ(run->Store().Load(LevelKey, 0), 3);
}

TEST_F(LevelsManagerTest, TheIndexesAreReadBackInTheNextRunAsStored) {
  run->Start();
  Win(3);
  // The new run is constructed before the assignment destroys the old one, so for a moment both
  // worlds use the same folder. The levels module of the new run starts only after the old run is
  // gone.
  run = std::make_unique<GameRun>(saves.Path());
  LevelsManager& levels = run->Start();
  EXPECT_EQ(levels.CurrentLevelIndex(), 4);
  EXPECT_EQ(levels.CurrentContinuesLevelIndex(), 4);

  // A stored index past the levels is kept until the next win cycles it back.
  run->Store().Save(LevelKey, 15);
  run = std::make_unique<GameRun>(saves.Path());
  LevelsManager& later = run->Start();
  EXPECT_EQ(later.CurrentLevelIndex(), 15);
  // 15 is already past the 10 levels, so the win leads to 1 instead of 16. The continues index was
  // not touched in the store and goes from 4 to 5.
  Win(1);
  EXPECT_EQ(later.CurrentLevelIndex(), 1);
  EXPECT_EQ(later.CurrentContinuesLevelIndex(), 5);

  run->rig.manager->ResetAllGameData();
  EXPECT_EQ(later.CurrentLevelIndex(), 1);
  EXPECT_EQ(later.CurrentContinuesLevelIndex(), 1);
}

TEST_F(LevelsManagerTest, DamagedIndexesAtTheTopOfTheRangeDoNotOverflow) {
  // Both values must be in the store before the start, which is when the manager reads them.
  run->Store().Save(LevelKey, INT_MAX);
  run->Store().Save(ContinuesKey, INT_MAX);
  LevelsManager& levels = run->Start(LevelsType::Levels, 10);
  // INT_MAX + 1 would be signed overflow, which is undefined in C++, so the next index stops at
  // INT_MAX.
  EXPECT_EQ(levels.NextLevelIndex(), INT_MAX);
  Win(1);
  EXPECT_EQ(levels.CurrentLevelIndex(), 1);
  EXPECT_EQ(levels.CurrentContinuesLevelIndex(), INT_MAX);
}

TEST_F(LevelsManagerTest, StarsStayBetweenZeroAndTheMaximumAndASceneLoadClearsThem) {
  LevelsManager& levels = run->Start();
  std::vector<int> raised;
  levels.OnCurrentStarsChanged.Subscribe([&](int stars) { raised.push_back(stars); });
  for (int i = 0; i < 4; ++i) levels.AddStar();
  EXPECT_EQ(raised, (std::vector<int>{1, 2, 3, 3})) << "asking past the maximum raises it again";
  EXPECT_EQ(levels.CurrentStars(), 3);

  // The count goes 3 - 1 = 2, then 2 - 7 = -5, which is held at 0; adding INT_MAX afterwards is
  // held at 3.
  levels.AddStar(-1);
  levels.AddStar(-7);  // 2 asks for -5
  EXPECT_EQ(levels.CurrentStars(), 0);
  levels.AddStar(INT_MAX);
  EXPECT_EQ(levels.CurrentStars(), 3);

  // Cleared so that only the two scene loads are judged. The first takes 3 to 0 and raises 0; the
  // second finds 0 and stays silent, unlike AddStar at the maximum, which raises again.
  raised.clear();
  GameActionEvent::Trigger(GameActionType::SceneLoaded, false);
  GameActionEvent::Trigger(GameActionType::SceneLoaded, false);
  EXPECT_EQ(raised, std::vector<int>{0}) << "already 0: no second event";
  EXPECT_EQ(levels.CurrentStars(), 0);
  EXPECT_FALSE(run->Store().HasKey("CurrentStars"));
}

TEST_F(LevelsManagerTest, ShiftKAddsAStarThroughTheGameManager) {
  LevelsManager& levels = run->Start();
  run->world.Create("Game").AddComponent<Velkor::GameLoopSystem::GameManager>();
  Engine::Input& input = run->world.World().Input();
  input.SetKey(Engine::Key::K, true);
  run->world.Frames(1);
  EXPECT_EQ(levels.CurrentStars(), 0) << "without Shift";
  // K has to be seen released for a frame, or the press with Shift below would not count as K
  // going down.
  input.SetKey(Engine::Key::K, false);
  run->world.Frames(1);

  input.SetKey(Engine::Key::LeftShift, true);
  input.SetKey(Engine::Key::K, true);
  run->world.Frames(3);
  EXPECT_EQ(levels.CurrentStars(), 1) << "once, when K goes down";

  // `levels` must not be used after this. K is released and pressed again because a key that is
  // merely held triggers nothing.
  run->world.World().Destroy(levels.Object());
  input.SetKey(Engine::Key::K, false);
  run->world.Frames(1);
  input.SetKey(Engine::Key::K, true);
  run->world.Frames(1);
  EXPECT_TRUE(run->world.LogLines().Contains(Engine::LogLevel::Error,
                                             "GameManager on Game: no LevelsManager is set up; K adds no star"));
}

TEST_F(LevelsManagerTest, ConfigurationOutOfRangeIsReported) {
  // Start() is bypassed because it has no parameter for maxStarsCount, and both bad values must be
  // set before the rig starts and the module reports them.
  run->levels = &run->rig.AddModule<LevelsManager>("Levels");
  run->levels->levelsCount = 0;
  run->levels->maxStarsCount = -1;
  run->rig.Start();
  EXPECT_TRUE(run->world.LogLines().Contains(
      Engine::LogLevel::Error,
      "LevelsManager on Levels: levelsCount is 0; expected at least 1 (every win goes back to level 1)"));
  EXPECT_TRUE(run->world.LogLines().Contains(Engine::LogLevel::Error,
                                             "LevelsManager on Levels: maxStarsCount is -1; expected 0 or more"));
}

}  // namespace
