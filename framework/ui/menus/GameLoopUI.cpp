/*
 * Maps game actions to menu names through a constant table and hands them to the current menu
 * manager. An action goes from the listener call to a table lookup, then to at most one open and
 * one close. The manager is looked up at each followed action and not stored.
 */
#include "framework/ui/menus/GameLoopUI.h"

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
constexpr std::array<MenuCalls, 5> FollowedActions{{
    {Core::GameActionType::StartGame, "InGame", "Start"},
    {Core::GameActionType::LoseGame, "Lose", nullptr},
    {Core::GameActionType::WinGame, "Win", nullptr},
    {Core::GameActionType::Pause, "Pause", nullptr},
    {Core::GameActionType::UnPause, nullptr, "Pause"},
}};

/// The menu calls of `action`, or null when the interface does not follow it.
const MenuCalls* CallsFor(Core::GameActionType action) {
  for (const MenuCalls& calls : FollowedActions) {
    if (calls.action == action) return &calls;
  }
  return nullptr;
}

}  // namespace

void GameLoopUI::OnEnabled() { Core::GameActionEvent::AddListener(this); }

void GameLoopUI::OnDisabled() { Core::GameActionEvent::RemoveListener(this); }

void GameLoopUI::OnActionTriggered(Core::GameActionType gameActionType) {
  const MenuCalls* calls = CallsFor(gameActionType);
  // Tested before the manager is looked up, so an action outside the table logs no error even when
  // there is no manager.
  if (calls == nullptr) return;
  UI::MenuSystem::MenuManager* menus = UI::MenuSystem::MenuManager::Instance();
  if (menus == nullptr) {
    World().Log().Error("GameLoopUI on " + Object().Name() + ": there is no MenuManager; " +
                        Core::ToString(gameActionType) + " changes no menu.");
    return;
  }
  // The null checks are required: the name becomes a `std::string`, which must not be built from a
  // null pointer. On `StartGame`, "InGame" is opened before "Start" is closed.
  if (calls->open != nullptr) menus->OpenMenu(calls->open);
  if (calls->close != nullptr) menus->CloseMenu(calls->close);
}

}  // namespace Velkor::GameLoopSystem
