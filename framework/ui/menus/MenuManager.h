#pragma once

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldInstance.h"
#include "framework/ui/menus/Menu.h"
#include "framework/ui/widgets/ISetupUI.h"

namespace Engine {
class Routine;
}

namespace Velkor::UI::MenuSystem {

/// Registers every menu below it by name, opens the start menu, and opens and closes menus by name or by
/// reference, at once or after a delay of real time. It keeps no record of which menus are open.
class MenuManager : public Engine::Component, public Core::ISetupUI {
public:
  /// Designer-set, optional: opened, forced, at the end of set-up.
  Engine::Ref<Menu> startMenu;

  /// The manager set up last, or null.
  static MenuManager* Instance() { return _instance.Get(); }

  /// Force-closes and registers every menu on its object and below, in hierarchy order, then opens the start
  /// menu. A second menu of a name already taken is left out with an error line.
  void Setup(UI::UIManager& uiManager) override;

  /// A `delay` above 0 opens the menu that many seconds of real time later (also while the game is paused);
  /// otherwise at once. Delayed calls are independent of each other and of what happens meanwhile.
  void OpenMenu(Menu& menu, float delay = -1.0f);
  /// An unregistered name does nothing.
  void OpenMenu(const std::string& menuName, float delay = -1.0f);
  void CloseMenu(Menu& menu, float delay = -1.0f);
  void CloseMenu(const std::string& menuName, float delay = -1.0f);

  bool TryGetMenu(const std::string& menuName, Menu*& menu) const;
  /// The registered menu as a `T`; asking for a type the menu does not have is a programming error and
  /// throws `std::logic_error`.
  template <class T>
  bool TryGetMenu(const std::string& menuName, T*& menu) const;

  void Fields(Engine::FieldVisitor& visitor) override { visitor("startMenu", startMenu); }

private:
  void Register(Menu& menu);
  void Call(Menu& menu, bool open, float delay);
  static void Switch(Menu& menu, bool open);
  // A member rather than a static function: clang's undefined-behaviour sanitizer fails to compile a
  // coroutine that is a free or static function.
  Engine::Routine CallLater(Engine::Ref<Menu> menu, bool open, float delay);

  static inline Engine::WorldInstance<MenuManager> _instance;
  std::vector<Engine::Ref<Menu>> _menus;
  std::unordered_map<std::string, Engine::Ref<Menu>> _menusDictionary;
};

template <class T>
bool MenuManager::TryGetMenu(const std::string& menuName, T*& menu) const {
  menu = nullptr;
  Menu* registered = nullptr;
  if (!TryGetMenu(menuName, registered)) return false;
  menu = dynamic_cast<T*>(registered);
  if (menu == nullptr) throw std::logic_error("Menu \"" + menuName + "\" is not of the type asked for");
  return true;
}

}  // namespace Velkor::UI::MenuSystem
