/*
 * Carries out a tap on a menu button, after the base class has played the click sound. `Custom`
 * goes by name through the menu manager above the button, while `CloseMe` closes the enclosing
 * menu directly, without a manager.
 */
#include "framework/ui/buttons/MenuButton.h"

#include "engine/core/SceneObject.h"
#include "framework/core/EnumText.h"
#include "framework/ui/menus/Menu.h"
#include "framework/ui/menus/MenuManager.h"

namespace Velkor::UI::MenuSystem {

void MenuButton::Fields(Engine::FieldVisitor& visitor) {
  SimpleButton::Fields(visitor);
  visitor("function", function);
  visitor("menuToOpen", menuToOpen);
  visitor("menuToClose", menuToClose);
}

std::string MenuButton::GetRenameName() const {
  if (function != MenuButtonFunction::Custom) return "MenuButton - " + Velkor::Core::EnumText(function);
  std::string name = "MenuButton - ";
  // With "Shop" to open and "Start" to close, the name ends in "ToOpen: Shop ToClose: Start"; an
  // empty field adds nothing.
  if (!menuToOpen.empty()) name += " ToOpen: " + menuToOpen;
  if (!menuToClose.empty()) name += " ToClose: " + menuToClose;
  return name;
}

void MenuButton::Click() {
  SimpleButton::Click();
  switch (function) {
    case MenuButtonFunction::Custom:
      // The nearest manager above the button, not the static instance; under none there is nothing to call.
      if (MenuManager* manager = GetInParents<MenuManager>()) {
        if (!menuToOpen.empty()) manager->OpenMenu(menuToOpen);
        if (!menuToClose.empty()) manager->CloseMenu(menuToClose);
      }
      break;
    case MenuButtonFunction::CloseMe:
      // Not forced, so the menu's closing feedback plays if it has one.
      if (Menu* menu = GetInParents<Menu>()) menu->CloseWidget(false);
      break;
    case MenuButtonFunction::None:
      break;
  }
}

}  // namespace Velkor::UI::MenuSystem
