// The whole game loop through the pointer, as a person plays it: the drag on the joystick starts, the pause button
// pauses, resume goes on; a loss and a win (brought about through the match manager) end in their menus, and their
// buttons play the level again or the next one; a match decided in the frame of a pause leaves its own menu on top.
#include <gtest/gtest.h>

#include <vector>

#include "engine/haptics/Haptics.h"
#include "engine/ui/TextLabel.h"
#include "framework/gameloop/PauseManager.h"
#include "framework/progression/CurrentLevelDisplay.h"
#include "framework/progression/LevelsManager.h"
#include "game/core/LevelManager.h"
#include "game/numbers/CharacterNumberController.h"
#include "tests/app/game/GameFixture.h"
#include "tests/framework/sound/RecordAudio.h"

namespace {

using Velkor::GameLoopSystem::GameLoopState;
using Velkor::LevelsSystem::LevelsManager;

// The fixture's own level folder holds the first level twice, so winning level 1 has a level 2 to
// go on to.
class GameLoopTest : public testing::Test {
protected:
  Testing::GameFixture game{Testing::GameFixture::Options::OwnLevels()};

  void SetUp() override {
    // Set before the scene is built, so that sounds are recorded from its first frame on.
    audio = &Testing::RecordAudio(game.World());
    game.Build();
  }

  // Counts over the whole test, not since the last call, so an expected number has to include the
  // earlier taps.
  std::size_t Clicks() const {
    std::size_t clicks = 0;
    for (const auto& voice : audio->Voices()) clicks += voice.clipName == "ClickClip" ? 1 : 0;
    return clicks;
  }

  Engine::NullAudioOutput* audio = nullptr;

  // Gives an empty text when the menu holds no level display, so a comparison fails instead of
  // crashing.
  std::string LevelLabel() {
    auto* display = game.MenuNamed("InGame").Object().GetInChildren<Velkor::LevelsSystem::CurrentLevelDisplay>();
    return display != nullptr ? display->Get<Engine::TextLabel>()->text : "";
  }
};

// One continuous session: each part starts from the state the part before left, so their order
// matters and a step put in between shifts the later click count and level numbers.
TEST_F(GameLoopTest, StartPauseResumeLoseRetryWinAndNextLevel) {
  Testing::FrameworkWorld& world = *game.test;
  world.Frames(3);
  ASSERT_EQ(game.Loader().LevelNumber(), 1);
  EXPECT_EQ(game.State(), GameLoopState::PreGame);
  EXPECT_TRUE(game.IsOpen("Start"));
  EXPECT_TRUE(game.game.TapTargets(game.World()).empty())
      << "the start menu's shop and settings buttons are no game-loop buttons: a drag starts";

  // Start: the drag walks the player away from the camera.
  const float startZ = game.Loader().PlayerCharacter()->GetTransform().Position().z;
  game.Drag(1.0);
  EXPECT_EQ(game.State(), GameLoopState::InGame);
  EXPECT_TRUE(game.IsOpen("InGame"));
  EXPECT_FALSE(game.IsOpen("Start"));
  EXPECT_GT(game.Loader().PlayerCharacter()->GetTransform().Position().z, startZ + 1.0f);
  EXPECT_EQ(LevelLabel(), "Level 1");
  EXPECT_EQ(game.game.TapTargets(game.World()).size(), 1u) << "the pause button";

  // Pause and resume.
  game.Tap(game.ButtonOn("InGame", "Pause Button"));
  EXPECT_TRUE(game.IsOpen("Pause"));
  EXPECT_EQ(game.World().Time().TimeScale(), 0.0f);
  // Two and not three: with the pause menu on top, the button of the menu beneath must not be
  // offered.
  EXPECT_EQ(game.game.TapTargets(game.World()).size(), 2u) << "resume and restart, not the pause button below";
  // Time passes here while the time scale is 0, so the pause menu has to work with the game's own
  // time stopped.
  world.Seconds(0.5);
  game.Tap(game.ButtonOn("Pause", "Resume"));
  EXPECT_FALSE(game.IsOpen("Pause"));
  EXPECT_EQ(game.World().Time().TimeScale(), 1.0f);
  EXPECT_EQ(game.State(), GameLoopState::InGame);

  // Lose, then retry the same level.
  Ravlin::Core::LevelManager::Instance()->LoseGame();
  EXPECT_EQ(game.State(), GameLoopState::Lose);
  EXPECT_TRUE(game.IsOpen("Lose"));
  world.Seconds(0.5);
  game.Tap(game.ButtonOn("Lose", "Retry"));
  // Leaves time for the scene to be loaded anew before its state is read.
  world.Seconds(1.5);
  EXPECT_EQ(game.State(), GameLoopState::PreGame) << "a fresh scene";
  EXPECT_TRUE(game.IsOpen("Start"));
  // A loss leaves the level index where it was; the win further down raises it to 2.
  EXPECT_EQ(LevelsManager::Instance()->CurrentLevelIndex(), 1);
  EXPECT_EQ(game.Loader().LevelNumber(), 1);
  EXPECT_NE(game.game.Summary().find("Earlier matches of the run: 1 (0 won, 1 lost)."), std::string::npos)
      << game.game.Summary();

  // Win, then the next level.
  game.Drag(0.5);
  ASSERT_EQ(game.State(), GameLoopState::InGame);
  std::vector<Engine::HapticKind> vibrations;
  // Subscribed right before the win, so vibrations from earlier play are not in the list, which
  // must hold exactly one.
  world.World().Haptics().OnVibrate.Subscribe([&](Engine::HapticKind kind) { vibrations.push_back(kind); });
  Ravlin::Core::LevelManager::Instance()->WinGame();
  EXPECT_EQ(game.State(), GameLoopState::Win);
  EXPECT_TRUE(game.IsOpen("Win"));
  EXPECT_EQ(vibrations, std::vector<Engine::HapticKind>{Engine::HapticKind::Success}) << "the win vibrates";
  // The index moves on with the win itself, before the button is tapped; the tap then loads the
  // level it names.
  EXPECT_EQ(LevelsManager::Instance()->CurrentLevelIndex(), 2);
  world.Seconds(0.5);
  game.Tap(game.ButtonOn("Win", "Next Level"));
  world.Seconds(1.5);
  EXPECT_EQ(game.State(), GameLoopState::PreGame);
  EXPECT_EQ(game.Loader().LevelNumber(), 2);
  game.Drag(0.5);
  EXPECT_EQ(LevelLabel(), "Level 2");
  // The four are Pause, Resume, Retry and Next Level; the drags add none.
  EXPECT_EQ(Clicks(), 4u) << "every tapped button clicks through the framework's sound module";
  EXPECT_FALSE(world.LogLines().Contains(Engine::LogLevel::Error, "")) << "the game scene is complete";
}

TEST_F(GameLoopTest, AMatchDecidedInThePausesFrameLeavesItsMenuAloneOnTop) {
  // `decide` is a pointer to the LevelManager method that ends the match, so one loop body serves
  // both outcomes, and `menu` is the one that must be left open.
  struct Case {
    const char* name;
    bool pauseFirst;
    void (Ravlin::Core::LevelManager::*decide)();
    const char* menu;
  };
  for (const Case& item : {Case{"pause, then a loss", true, &Ravlin::Core::LevelManager::LoseGame, "Lose"},
                           Case{"a loss, then pause", false, &Ravlin::Core::LevelManager::LoseGame, "Lose"},
                           Case{"pause, then a win", true, &Ravlin::Core::LevelManager::WinGame, "Win"}}) {
    SCOPED_TRACE(item.name);
    // Builds the scene again for each case, so that a decided match does not carry over. The
    // managers are fetched after this, since they belong to the running scene.
    game.Build();
    game.test->Frames(3);
    game.Drag(0.5);
    ASSERT_EQ(game.State(), GameLoopState::InGame);
    auto& pause = *Velkor::GameLoopSystem::GameManager::Instance()->PauseManager();
    // The pause comes either before or after the decision, with no frame stepped between the two
    // calls, so both fall into the same frame.
    if (item.pauseFirst) pause.Pause();
    (Ravlin::Core::LevelManager::Instance()->*item.decide)();
    if (!item.pauseFirst) pause.Pause();
    game.test->Frames(1);
    EXPECT_FALSE(game.IsOpen("Pause"));
    EXPECT_TRUE(game.IsOpen(item.menu));
    EXPECT_EQ(game.World().Time().TimeScale(), 1.0f) << "the finish plays on";
    // Closing and being gone are separate: IsOpen is already false after one frame, while the
    // object may stay active until its fade ends.
    game.test->Seconds(1.0);
    EXPECT_FALSE(game.MenuNamed("Pause").Object().ActiveInHierarchy()) << "faded out, not ghosted behind";
    EXPECT_FALSE(pause.IsPaused().Value());
    // The match is over, so a tap on the pause button must change nothing.
    game.Tap(game.ButtonOn("InGame", "Pause Button"));
    EXPECT_FALSE(pause.IsPaused().Value()) << "no pausing until the next match";
  }
}

}  // namespace
