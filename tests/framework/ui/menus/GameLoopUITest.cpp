/*
 * Checks which menus are open after game actions sent through GameActionEvent, and what is logged
 * when there is no MenuManager. The first test builds a whole UI for each case, triggers one or
 * two actions and collects the open menus. The second adds a lone GameLoopUI and reads the log
 * instead. The checks follow the triggers with no frame in between, so an action must take effect
 * within the call.
 */
#include "framework/ui/menus/GameLoopUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/GameActionEvent.h"
#include "framework/ui/UiBuilder.h"
#include "framework/ui/menus/MenuManager.h"
#include "tests/support/TestWorld.h"

namespace {

using Velkor::Core::GameActionEvent;
using Velkor::Core::GameActionType;

class GameLoopUITest : public ::testing::Test {};

TEST_F(GameLoopUITest, EachActionOfTheLoopOpensAndClosesItsMenus) {
  struct Case {
    GameActionType before;  // None: nothing first
    GameActionType action;
    // Names must keep the order of the loop that collects them, as the vectors are compared
    // element by element.
    std::vector<std::string> shown;
  };
  // Lose, Win and Pause open over InGame, which stays open. The UnPause case pauses without a
  // StartGame before it, so closing Pause leaves Start and not InGame.
  const Case cases[] = {
      {GameActionType::None, GameActionType::StartGame, {"InGame"}},
      {GameActionType::StartGame, GameActionType::LoseGame, {"InGame", "Lose"}},
      {GameActionType::StartGame, GameActionType::WinGame, {"InGame", "Win"}},
      {GameActionType::StartGame, GameActionType::Pause, {"InGame", "Pause"}},
      {GameActionType::Pause, GameActionType::UnPause, {"Start"}},
      {GameActionType::None, GameActionType::ReloadGame, {"Start"}},
      {GameActionType::None, GameActionType::SceneLoaded, {"Start"}},
      {GameActionType::None, GameActionType::Save, {"Start"}},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(Velkor::Core::ToString(item.action));
    // A new world for each case keeps menus opened by one case out of the next.
    Testing::TestWorld world;
    Velkor::UI::UiDescription description;
    for (const char* name : {"Start", "InGame", "Pause", "Win", "Lose"}) {
      description.menus.emplace_back(name, Velkor::UI::MenuLook::Plain);
    }
    description.startMenu = "Start";
    Velkor::UI::UiBuilder::Build(world.World(), description);
    if (item.before != GameActionType::None) GameActionEvent::Trigger(item.before, false);
    GameActionEvent::Trigger(item.action, false);

    std::vector<std::string> shown;
    for (const char* name : {"Start", "InGame", "Pause", "Win", "Lose"}) {
      Velkor::UI::MenuSystem::Menu* menu = nullptr;
      // A name that is not found ends the test here; otherwise a missing menu would pass for a
      // closed one.
      ASSERT_TRUE(Velkor::UI::MenuSystem::MenuManager::Instance()->TryGetMenu(name, menu));
      if (menu->IsActive()) shown.emplace_back(name);
    }
    EXPECT_EQ(shown, item.shown);
  }
}

TEST_F(GameLoopUITest, ListensOnlyWhileEnabledAndReportsAMissingMenuManager) {
  Testing::TestWorld world;
  auto& follower = world.Create("Loop").AddComponent<Velkor::GameLoopSystem::GameLoopUI>();
  follower.SetEnabled(false);
  // The same action logs an error further down, so the empty log shows that a disabled follower
  // did not react.
  GameActionEvent::Trigger(GameActionType::WinGame, false);
  EXPECT_TRUE(world.LogLines().Lines().empty());
  follower.SetEnabled(true);
  GameActionEvent::Trigger(GameActionType::SceneLoaded, false);
  EXPECT_TRUE(world.LogLines().Lines().empty()) << "an action it does not follow needs no menus";
  GameActionEvent::Trigger(GameActionType::WinGame, false);
  EXPECT_TRUE(
      world.LogLines().Contains(Engine::LogLevel::Error, "GameLoopUI on Loop: there is no MenuManager; WinGame"));
}

}  // namespace
