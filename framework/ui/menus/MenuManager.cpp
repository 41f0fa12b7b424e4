/*
 * Collects the menus below it, sets each up and files it by name, then serves open and close
 * requests. Calls by name are resolved to a menu first, and all requests meet in `Call`, which
 * acts at once or starts a routine. Names can be resolved only after `Setup` has run.
 */
#include "framework/ui/menus/MenuManager.h"

#include "engine/core/SceneObject.h"
#include "engine/time/Routine.h"
#include "engine/world/World.h"

namespace Velkor::UI::MenuSystem {

void MenuManager::Setup(UI::UIManager&) {
  _instance = this;
  _menus.clear();
  for (Menu* menu : GetAllInChildren<Menu>(true)) _menus.emplace_back(menu);
  for (const Engine::Ref<Menu>& menu : _menus) {
    // A menu that refuses set-up is not registered, so calls by its name do nothing.
    if (menu && menu->SetupMenu(*this)) Register(*menu);
  }
  // Must follow the loop: `SetupMenu` force-closes each menu and would shut a start menu opened
  // earlier.
  if (startMenu) startMenu->OpenWidget(true);
}

void MenuManager::Register(Menu& menu) {
  const std::string name = menu.GetWidgetName();
  // `try_emplace` leaves an existing entry as it is, which is how the first menu keeps its name.
  auto [registered, added] = _menusDictionary.try_emplace(name, &menu);
  // A menu set up a second time keeps its name.
  if (added || registered->second == &menu) return;
  // A configuration error; the set-up goes on, so the start menu still opens and the game stays playable.
  World().Log().Error("MenuManager on " + Object().Name() + ": a second menu is named \"" + name + "\" (on " +
                      menu.Object().Name() + "); menu names must be unique. The first menu keeps the name, " +
                      "this one is left out.");
}

bool MenuManager::TryGetMenu(const std::string& menuName, Menu*& menu) const {
  auto found = _menusDictionary.find(menuName);
  menu = found != _menusDictionary.end() ? found->second.Get() : nullptr;
  // A name whose menu no longer exists counts as not found, so callers may dereference the result
  // on true.
  return menu != nullptr;
}

void MenuManager::OpenMenu(Menu& menu, float delay) { Call(menu, true, delay); }

void MenuManager::OpenMenu(const std::string& menuName, float delay) {
  Menu* menu = nullptr;
  if (TryGetMenu(menuName, menu)) OpenMenu(*menu, delay);
}

void MenuManager::CloseMenu(Menu& menu, float delay) { Call(menu, false, delay); }

void MenuManager::CloseMenu(const std::string& menuName, float delay) {
  Menu* menu = nullptr;
  if (TryGetMenu(menuName, menu)) CloseMenu(*menu, delay);
}

void MenuManager::Call(Menu& menu, bool open, float delay) {
  // The default of -1 and a delay of 0 both act before the call returns.
  if (delay > 0.0f) {
    StartRoutine(CallLater(&menu, open, delay));
  } else {
    Switch(menu, open);
  }
}

void MenuManager::Switch(Menu& menu, bool open) {
  if (open) {
    menu.OpenWidget(false);
  } else {
    menu.CloseWidget(false);
  }
}

// The reference is taken by value, so the routine keeps its own copy across the wait and can test
// it afterwards.
Engine::Routine MenuManager::CallLater(Engine::Ref<Menu> menu, bool open, float delay) {
  co_await Engine::WaitRealSeconds(delay);
  // A menu destroyed meanwhile has nothing left to open or close.
  if (menu) Switch(*menu, open);
}

}  // namespace Velkor::UI::MenuSystem
