/*
 * Looks up each game action in a fixed table and passes the menu names found there to the menu
 * manager. The component is registered as a listener only between being enabled and disabled, so
 * actions raised outside that time change no menu. It holds no state of its own.
 */
#include "framework/ui/menus/GameLoopUI.h"

#include <algorithm>
#include <array>

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "framework/core/GameActionEvent.h"
#include "framework/ui/menus/MenuManager.h"

namespace Velkor::GameLoopSystem {

namespace {

/// The menu opened, then the menu closed (null: none), for each action the interface follows.
struct MenuCalls {
  Core::GameActionType action;
  const char* open;
  const char* close;
};
// One row per action, since the lookup stops at the first match. The names must equal the menus'
// widget names exactly, because the manager ignores a name it does not know.
constexpr std::array<MenuCalls, 5> FollowedActions{{
    {Core::GameActionType::StartGame, "InGame", "Start"},
    {Core::GameActionType::LoseGame, "Lose", nullptr},
    {Core::GameActionType::WinGame, "Win", nullptr},
    {Core::GameActionType::Pause, "Pause", nullptr},
    {Core::GameActionType::UnPause, nullptr, "Pause"},
}};

}  // namespace

void GameLoopUI::OnEnabled() { Core::GameActionEvent::AddListener(this); }

void GameLoopUI::OnDisabled() { Core::GameActionEvent::RemoveListener(this); }

void GameLoopUI::OnActionTriggered(Core::GameActionType gameActionType) {
  const auto calls = std::find_if(FollowedActions.begin(), FollowedActions.end(),
                                  [gameActionType](const MenuCalls& item) { return item.action == gameActionType; });
  // An action without a row is normal and passes without a log line; only a followed action with
  // no manager is an error.
  if (calls == FollowedActions.end()) return;
  UI::MenuSystem::MenuManager* menus = UI::MenuSystem::MenuManager::Instance();
  if (menus == nullptr) {
    World().Log().Error("GameLoopUI on " + Object().Name() + ": there is no MenuManager; " +
                        Core::ToString(gameActionType) + " changes no menu.");
    return;
  }
  // For `StartGame`, "InGame" is opened before "Start" is closed; for `UnPause` the first name is
  // null and only "Pause" is closed.
  if (calls->open != nullptr) menus->OpenMenu(calls->open);
  if (calls->close != nullptr) menus->CloseMenu(calls->close);
}

}  // namespace Velkor::GameLoopSystem
