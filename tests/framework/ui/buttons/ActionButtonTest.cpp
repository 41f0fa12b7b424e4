/*
 * Taps action buttons built through the UI builder and checks what each does to the game loop, the
 * pause state, the broadcast actions, the click sound and the log. Most tests add their buttons
 * first, call `StartUi` to finish the tree and clear the log, and then tap. The taps go straight
 * to the engine button, except in the last test, which drives the pointer through window
 * coordinates. The fixture's recorder and audio output collect the results that the checks read.
 */
#include "framework/ui/buttons/ActionButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/TextLabel.h"
#include "engine/world/World.h"
#include "tests/framework/ui/buttons/ButtonFixture.h"

namespace {

using Velkor::Core::GameActionType;
using Velkor::GameLoopSystem::GameLoopState;
using Velkor::UI::ButtonDescription;
using Velkor::UI::Core::ActionButton;
using Velkor::UI::Core::ActionButtonFunction;

class ActionButtonTest : public Testing::ButtonFixture {
protected:
  // The first call creates the one menu and makes it the start menu; later calls add to it. Call
  // this before `StartUi`, which finishes the builder.
  ActionButton& Add(ActionButtonFunction function, Engine::Vector2 position = {}) {
    if (menu == nullptr) {
      menu = &ui.AddMenu({"Hud", Velkor::UI::MenuLook::Plain});
      ui.SetStartMenu(*menu);
    }
    // The cast relies on the builder making an `ActionButton` for an `Action` description; another
    // kind of description would make it invalid.
    auto& button = static_cast<ActionButton&>(ui.AddButton(*menu, ButtonDescription::Action("Go", function, position)));
    return button;
  }
  Velkor::UI::MenuSystem::Menu* menu = nullptr;
};

TEST_F(ActionButtonTest, EachFunctionDrivesTheGameLoopAfterTheClick) {
  struct Case {
    ActionButtonFunction function;
    GameLoopState from;
    GameActionType broadcast;  // None: nothing is broadcast
    GameLoopState to;
    bool pausedAfter;
  };
  const Case cases[] = {
      {ActionButtonFunction::StartGame, GameLoopState::PreGame, GameActionType::StartGame, GameLoopState::InGame,
       false},
      {ActionButtonFunction::Pause, GameLoopState::InGame, GameActionType::Pause, GameLoopState::InGame, true},
      {ActionButtonFunction::UnPause, GameLoopState::InGame, GameActionType::None, GameLoopState::InGame, false},
      {ActionButtonFunction::Lose, GameLoopState::InGame, GameActionType::LoseGame, GameLoopState::Lose, false},
      {ActionButtonFunction::Win, GameLoopState::InGame, GameActionType::WinGame, GameLoopState::Win, false},
  };
  std::vector<ActionButton*> buttons;
  // All buttons are added before the single `StartUi`, so one finished UI serves every case while
  // the game manager under it changes.
  for (const Case& item : cases) buttons.push_back(&Add(item.function));
  StartUi();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& item = cases[i];
    SCOPED_TRACE(buttons[i]->GetRenameName());
    // Each case gets its own manager, which is destroyed at the end of the pass so that no loop or
    // pause state reaches the next case. The checks read this manager, not the fixture's `game`.
    Engine::SceneObject& object = world.Create("Game");
    auto& manager = object.AddComponent<Velkor::GameLoopSystem::GameManager>();
    manager.pauseManager = &object.AddComponent<Velkor::GameLoopSystem::PauseManager>();
    if (item.from == GameLoopState::InGame) manager.StartGame();
    // Cleared after the optional `StartGame` above, so neither that setup step nor an earlier case
    // counts as a broadcast of this tap.
    recorder.actions.clear();
    // The recorded voices add up over the cases, so the click is checked as a difference of one.
    const std::size_t clicksBefore = Clicks();

    Tap(*buttons[i]);

    EXPECT_EQ(Clicks(), clicksBefore + 1);
    EXPECT_EQ(manager.CurrentGameLoopState().Value(), item.to);
    EXPECT_EQ(manager.PauseManager()->IsPaused().Value(), item.pausedAfter);
    const std::vector<GameActionType> expected =
        item.broadcast == GameActionType::None ? std::vector<GameActionType>{} : std::vector{item.broadcast};
    EXPECT_EQ(recorder.actions, expected);
    EXPECT_FALSE(world.LogLines().Contains(Engine::LogLevel::Error, ""));
    world.World().Destroy(object);
  }
}

TEST_F(ActionButtonTest, UnpausingAndReloadingReachThePauseManagerAndTheGameManager) {
  ActionButton& pauseButton = Add(ActionButtonFunction::Pause);
  ActionButton& unpause = Add(ActionButtonFunction::UnPause);
  ActionButton& reload = Add(ActionButtonFunction::ReloadGame);
  StartUi();
  Tap(pauseButton);
  Tap(unpause);
  EXPECT_EQ(recorder.actions, (std::vector{GameActionType::Pause, GameActionType::UnPause}));
  EXPECT_EQ(world.World().Time().TimeScale(), 1.0f);
  Tap(reload);
  // The test sets up no scene loader, so the reload request shows itself through this error line
  // instead of an actual reload.
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "no SceneLoader")) << "the restart was asked for";
}

TEST_F(ActionButtonTest, WithoutItsClickSoundTheButtonActsSilently) {
  ActionButton& button = Add(ActionButtonFunction::StartGame);
  button.clickSound = false;
  StartUi();
  Tap(button);
  EXPECT_EQ(Clicks(), 0u);
  EXPECT_EQ(State(), GameLoopState::InGame);
}

TEST_F(ActionButtonTest, WithoutAGameManagerATapIsAnErrorLineAndNothingElse) {
  ActionButton& start = Add(ActionButtonFunction::StartGame);
  ActionButton& pauseButton = Add(ActionButtonFunction::Pause);
  StartUi();
  // The two failures are tested in this order because the first needs a manager that lacks its
  // pause manager, and the second needs no manager at all.
  game->pauseManager = nullptr;
  Tap(pauseButton);
  EXPECT_TRUE(world.LogLines().Contains(
      Engine::LogLevel::Error,
      "ActionButton Pause on Action Button - Pause: the GameManager has no pauseManager assigned; the tap does "
      "nothing."));
  world.World().Destroy(game->Object());
  Tap(start);
  EXPECT_TRUE(world.LogLines().Contains(
      Engine::LogLevel::Error, "ActionButton StartGame on Action Button - StartGame: there is no GameManager"));
  // Two taps give two voices: the click does not depend on whether the action could be carried
  // out.
  EXPECT_EQ(Clicks(), 2u) << "the click sound still plays";
  EXPECT_TRUE(recorder.actions.empty());
}

TEST_F(ActionButtonTest, ThePrivacyPolicyButtonOpensTheSettingsAddress) {
  rig.settings.privacyPolicy = "https://example.org/privacy";
  std::vector<std::string> opened;
  // The replacement opener records the address instead of opening it, and returns true to report
  // success.
  world.World().Application().SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  ActionButton& button = Add(ActionButtonFunction::PrivacyPolicy);
  StartUi();
  Tap(button);
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
}

TEST(ActionButtonRenameTest, RenameNamesCarryTheFunctionsName) {
  const char* const names[] = {"StartGame", "Pause",         "UnPause",   "Lose",    "Win",        "ReloadGame",
                               "AddMoney",  "PrivacyPolicy", "ResetGame", "TestAsk", "TestNotify", "TestAddScore"};
  ActionButton button;
  // The cast ties each name to the enum's numeric order: value 3 must give "Action Button - Lose".
  // Inserting or reordering functions breaks this test; one appended at the end is not covered
  // until both the list and the bound of 12 grow.
  for (int i = 0; i < 12; ++i) {
    button.function = static_cast<ActionButtonFunction>(i);
    EXPECT_EQ(button.GetRenameName(), std::string("Action Button - ") + names[i]);
    EXPECT_EQ(button.Function(), button.function);
  }
}

TEST_F(ActionButtonTest, APointerTapOnTheStartButtonStartsTheGameLoopAndSwitchesTheMenus) {
  Velkor::UI::MenuDescription startMenu{"Start", Velkor::UI::MenuLook::Fade, "Ready?"};
  startMenu.buttons.push_back(ButtonDescription::Action("Start", ActionButtonFunction::StartGame, {0.0f, -300.0f}));
  auto& start = ui.AddMenu(startMenu);
  auto& inGame = ui.AddMenu({"InGame", Velkor::UI::MenuLook::Fade});
  ui.SetStartMenu(start);
  ui.FollowGameLoop();
  StartUi();
  auto* button = start.GetInChildren<ActionButton>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetInChildren<Engine::TextLabel>()->text, "Start") << "the button's text is on its label";

  // The button's centre: 300 units below the screen's centre, in window pixels from the top left.
  const float height = world.World().Screen().WindowSize().y;
  // The press and the release each get a frame of their own, so the input sees two separate
  // changes. With a window height of 1920, y is 1920 - 660 = 1260, which is 300 below the middle
  // at 960.
  world.World().Input().SetPointer(true, {540.0f, height - (960.0f - 300.0f)});
  world.Frames(1);
  world.World().Input().SetPointer(false, {540.0f, height - (960.0f - 300.0f)});
  world.Frames(1);

  EXPECT_EQ(State(), GameLoopState::InGame);
  EXPECT_EQ(recorder.actions, std::vector{GameActionType::StartGame});
  EXPECT_EQ(Clicks(), 1u);
  EXPECT_TRUE(inGame.IsActive());
  EXPECT_FALSE(start.IsActive());
  // `IsActive` is checked straight after the tap, but the object's own active flag only after this
  // wait, which gives the old menu time to fade.
  world.Seconds(0.6);
  EXPECT_FALSE(start.Object().ActiveSelf()) << "faded out";
  EXPECT_TRUE(inGame.Object().ActiveSelf());
}

}  // namespace
