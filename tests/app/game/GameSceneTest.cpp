/*
 * Builds the whole game through GameFixture and checks it from outside: the run count in the save
 * file, the level picked from stored progress, the text of the match summary, the sky and the
 * sounds. What the build must find, such as a data directory, stored keys or the recording audio,
 * is put in place before Build(). A drag then starts the match, simulated time moves it on, and
 * LevelManager::Instance() reaches the match of the game built last.
 */
#include "app/game/GameScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Character.h"
#include "game/core/LevelManager.h"
#include "game/level/Goal.h"
#include "game/numbers/CharacterNumberController.h"
#include "tests/app/game/GameFixture.h"
#include "tests/framework/sound/RecordAudio.h"

namespace {

using Velkor::GameLoopSystem::GameLoopState;

TEST(GameSceneTest, CountsItsRunsOnTheSaveFileAndSurvivesADamagedOne) {
  // Declared outside the loop so that it outlives each fixture: the directory is what carries the
  // count from one run to the next.
  Testing::TempDir data;
  for (int run = 1; run <= 2; ++run) {
    Testing::GameFixture game(Testing::GameFixture::Options::Data(data.Path()));
    game.Build();
    EXPECT_EQ(game.game.RunNumber(), run);
    EXPECT_TRUE(game.test->LogLines().Contains(Engine::LogLevel::Info, "Game run " + std::to_string(run)));
    game.World().NotifyQuit();
  }
  { std::ofstream(data.Path() / "save.db", std::ios::trunc | std::ios::binary) << "not a save file at all"; }
  // The stream in the block above is a temporary, so the damaged text is flushed and the file
  // closed before this game opens it.
  Testing::GameFixture afterDamage(Testing::GameFixture::Options::Data(data.Path()));
  afterDamage.Build();
  // A count that had survived the damage would give 3 here.
  EXPECT_EQ(afterDamage.game.RunNumber(), 1) << "starts again from defaults";
  EXPECT_TRUE(afterDamage.test->LogLines().Contains(Engine::LogLevel::Error, "save.db")) << "the store says so";
  EXPECT_EQ(afterDamage.Loader().LevelNumber(), 1);
}

TEST(GameSceneTest, AStoredIndexPastTheShippedLevelsStillPicksOneAndTheLabelCountsEveryWonLevel) {
  Testing::GameFixture game;
  // As an older build with more levels may have left them.
  game.World().Store().Save("CurrentLevelIndexStoreKey", 12);
  // The two keys part ways here: the first picks the level to load, this one gives the number on
  // the label.
  game.World().Store().Save("CurrentContinuesLevelIndexStoreKey", 31);
  game.Build();
  // The index wraps round the ten levels: 12 - 10 = 2.
  EXPECT_EQ(game.Loader().LevelNumber(), 2) << "12 of the ten shipped levels";
  game.Drag(0.2);
  const auto* label = game.MenuNamed("InGame").Object().GetInChildren<Engine::TextLabel>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "Level 31");
  EXPECT_FALSE(game.test->LogLines().Contains(Engine::LogLevel::Error, ""));
}

TEST(GameSceneTest, TheSummaryTellsHowTheMatchStandsOrEndedAndEveryNumber) {
  // `play` brings a freshly built match into the state to describe, and `story` is a fragment the
  // summary must contain, not the whole text.
  struct Case {
    const char* name;
    void (*play)(Testing::GameFixture& game);
    const char* story;
  };
  const Case cases[] = {
      {"before the start", [](Testing::GameFixture&) {}, "Level 1: waiting for the first drag; numbers now: Player 1,"},
      {"running",
       [](Testing::GameFixture& game) {
         // A drag of no length still starts the match and takes a moment itself, hence 2.1 s in
         // the summary after the 2.0 s below.
         game.Drag(0.0);
         game.test->Seconds(2.0);
       },
       "Level 1: the match is still running after 2.1 s; numbers now: Player "},
      {"won",
       [](Testing::GameFixture& game) {
         game.Drag(0.0);
         game.test->Seconds(1.0);
         Ravlin::Core::LevelManager::Instance()->WinGame();
       },
       "Level 1: the player won after 1.1 s; numbers at the end: Player "},
      {"lost to a rival at the goal",
       [](Testing::GameFixture& game) {
         game.Drag(0.0);
         // The rival finds itself at the goal's door.
         Ravlin::Core::LevelManager& match = *Ravlin::Core::LevelManager::Instance();
         const auto& goal = game.Find<Ravlin::LevelSystem::Goal>();
         // Only the position is set; the running game has to notice the rival and decide the
         // match, which is how the summary can name who reached the goal.
         match.allCharacters[1]->GetTransform().SetPosition(goal.GetTransform().Position() +
                                                            Engine::Vector3{0.0f, 0.0f, 0.5f});
         game.test->Seconds(0.5);
       },
       "the player lost after "},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    Testing::GameFixture game;
    game.Build();
    game.test->Frames(2);
    item.play(game);
    const std::string summary = game.game.Summary();
    EXPECT_NE(summary.find(item.story), std::string::npos) << summary;
    const Ravlin::Core::LevelManager& match = *Ravlin::Core::LevelManager::Instance();
    for (const auto& character : match.allCharacters) {
      const std::string number =
          std::to_string(character->Get<Ravlin::NumberSystem::CharacterNumberController>()->CurrentNumber());
      EXPECT_NE(summary.find(character->Object().Name() + " " + number), std::string::npos) << summary;
    }
    // Of the four cases, only the rival at the goal is meant to end in Lose.
    if (game.State() == GameLoopState::Lose) {
      const std::string rival = match.allCharacters[1]->Object().Name();
      EXPECT_NE(summary.find("(" + rival + " reached the goal first)"), std::string::npos) << summary;
    }
  }
}

TEST(GameSceneTest, TheSkyCyclesTheAmbientLoopPlaysAndTheEndsOfAMatchSoundAsTheyEnd) {
  struct Case {
    std::string name;
    void (Ravlin::Core::LevelManager::*end)();
    const char* clip;
  };
  for (const Case& item : {Case{"a win", &Ravlin::Core::LevelManager::WinGame, "WinClip"},
                           Case{"a loss", &Ravlin::Core::LevelManager::LoseGame, "LoseClip"}}) {
    SCOPED_TRACE(item.name);
    Testing::GameFixture game;
    // Recording starts before Build(), so a voice that starts during the build is counted too.
    Engine::NullAudioOutput& audio = Testing::RecordAudio(game.World());
    game.Build();
    game.test->Frames(2);
    const Engine::Scene& scene = *game.World().ActiveScene();
    ASSERT_NE(scene.SkyMaterial(), nullptr);
    EXPECT_EQ(scene.SkyMaterial()->Name(), "Game Sky");
    game.test->Seconds(30.1);
    EXPECT_EQ(scene.SkyMaterial()->Name(), "Game Sky Afternoon");
    // Counts over all voices recorded so far, so one AmbientLoop after half a minute also means it
    // was not started again.
    auto played = [&](const std::string& clip) {
      return std::count_if(audio.Voices().begin(), audio.Voices().end(),
                           [&](const auto& voice) { return voice.clipName == clip; });
    };
    EXPECT_EQ(played("AmbientLoop"), 1);
    EXPECT_EQ(played("WinClip") + played("LoseClip"), 0);

    game.Drag(0.2);
    (Ravlin::Core::LevelManager::Instance()->*item.end)();
    game.test->Frames(1);
    EXPECT_EQ(played(item.clip), 1);
    // Together with the check above, a sum of 1 shows that the opposite ending's clip stayed
    // silent.
    EXPECT_EQ(played("WinClip") + played("LoseClip"), 1);
  }
}

}  // namespace
