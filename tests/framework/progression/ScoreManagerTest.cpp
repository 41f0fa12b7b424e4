/*
 * Runs the score manager as a module of the engine manager and checks which scores it loads,
 * resets, saves and finds by id. Start fills in the score list and the main score and starts the
 * rig; the tests then act through game action events, a focus change or direct calls, and read the
 * results from the scores and the store. The manager gets pointers to scores that the fixture or
 * the test owns.
 */
#include "framework/progression/ScoreManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/save/KeyValueStore.h"
#include "framework/core/GameActionEvent.h"
#include "framework/progression/ScoreData.h"
#include "tests/framework/EngineManagerRig.h"
#include "tests/support/TestWorld.h"

namespace {

using Velkor::Core::GameActionEvent;
using Velkor::Core::GameActionType;
using Velkor::ScoreSystem::ScoreData;
using Velkor::ScoreSystem::ScoreManager;

class ScoreManagerTest : public ::testing::Test {
protected:
  ScoreManagerTest() {
    Name(tokens, "Tokens");
    Name(stars, "Stars");
  }
  static void Name(ScoreData& score, const char* id) {
    score.scoreID = id;
    score.SetName(std::string(id) + "Score");
  }
  ScoreManager& Start(std::vector<ScoreData*> listed, ScoreData* main) {
    auto& manager = rig.AddModule<ScoreManager>("Scores");
    // Both fields are set before rig.Start(), because the set-up it runs loads these scores.
    manager.scores = std::move(listed);
    manager.mainScore = main;
    rig.Start();
    return manager;
  }
  Engine::KeyValueStore& Store() { return world.World().Store(); }

  Testing::TestWorld world;
  Testing::EngineManagerRig rig{world};
  ScoreData tokens;
  ScoreData stars;
};

TEST_F(ScoreManagerTest, SetupLoadsTheBestScoresAndAReloadResetsOnlyTheCurrentOnes) {
  Store().Save("BestScoreKeyTokens", 7);
  int resets = 0;
  // Subscribed before Start to catch the reset that set-up performs.
  stars.OnScoreModified.Subscribe([&resets](const ScoreData::ScoreModifyData&) { ++resets; });
  ScoreManager& manager = Start({&tokens, &stars}, &tokens);
  EXPECT_EQ(ScoreManager::Instance(), &manager);
  EXPECT_EQ(manager.MainScore(), &tokens);
  EXPECT_EQ(tokens.BestScore(), 7);
  EXPECT_EQ(resets, 1) << "set-up ends with a reset of every score";

  tokens.Add(9);
  GameActionEvent::Trigger(GameActionType::SceneLoaded, false);
  EXPECT_EQ(tokens.CurrentScore(), 9) << "only ReloadGame resets";
  GameActionEvent::Trigger(GameActionType::ReloadGame, false);
  EXPECT_EQ(tokens.CurrentScore(), 0);
  EXPECT_EQ(tokens.BestScore(), 9);
}

TEST_F(ScoreManagerTest, ARepeatedIdIsLoadedAndResetButOnlyTheFirstIsFound) {
  ScoreData twin;
  Name(twin, "Tokens");
  Store().Save("BestScoreKeyTokens", 4);
  // The gap at 1 and the twin at 2 are reported by their list index, and neither stops the
  // loading: the twin reads the same store key as tokens and gets 4.
  ScoreManager& manager = Start({&tokens, nullptr, &twin}, nullptr);
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "scores[1] is empty; expected a score"));
  EXPECT_TRUE(
      world.LogLines().Contains(Engine::LogLevel::Error, "scores[2] (TokensScore) repeats the scoreID \"Tokens\""));
  EXPECT_EQ(twin.BestScore(), 4);
  ScoreData* found = nullptr;
  ASSERT_TRUE(manager.TryGetScoreData("Tokens", found));
  EXPECT_EQ(found, &tokens);
  // A failed lookup also clears the output, which still pointed to tokens.
  EXPECT_FALSE(manager.TryGetScoreData("Stars", found));
  EXPECT_EQ(found, nullptr);
}

TEST_F(ScoreManagerTest, AMainScoreThatIsNotListedIsLoadedSavedAndResetToo) {
  Store().Save("BestScoreKeyTokens", 5);
  ScoreManager& manager = Start({&stars}, &tokens);
  EXPECT_EQ(tokens.BestScore(), 5);
  EXPECT_EQ(manager.GetAllScores(), std::vector<ScoreData*>{&stars}) << "not listed";
  // 2 stays below the best of 5, so Add writes nothing; after DeleteAll the 5 can only return
  // through the save on focus loss.
  tokens.Add(2);
  Store().DeleteAll();
  // The engine manager saves its modules when the application loses focus.
  world.World().NotifyFocusChanged(false);
  EXPECT_EQ(Store().Load("BestScoreKeyTokens", 0), 5);
  GameActionEvent::Trigger(GameActionType::ReloadGame, false);
  EXPECT_EQ(tokens.CurrentScore(), 0);
}

TEST_F(ScoreManagerTest, ACustomScoreIsListedAndLoadedOnceItsIdIsNew) {
  ScoreManager& manager = Start({&tokens}, &tokens);
  // Stored after the start, so a best of 3 proves that AddCustomScore loads the score itself.
  Store().Save("BestScoreKeyStars", 3);
  manager.AddCustomScore(stars);
  EXPECT_EQ(stars.BestScore(), 3);
  ScoreData twin;
  Name(twin, "Stars");
  manager.AddCustomScore(twin);
  EXPECT_EQ(twin.BestScore(), 0) << "a known id does nothing";
  EXPECT_EQ(manager.GetAllScores(), (std::vector<ScoreData*>{&tokens, &stars}));
}

}  // namespace
