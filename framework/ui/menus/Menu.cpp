/*
 * Adds placing, drawing order and feedback to the base widget's opening and closing. The manager
 * calls `SetupMenu` first, which leaves the menu closed; later calls open and close it. The
 * `force` flag goes on to the base widget and also decides whether feedback plays.
 */
#include "framework/ui/menus/Menu.h"

#include "engine/core/SceneObject.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/ui/ScreenRect.h"
#include "engine/world/World.h"
#include "framework/ui/menus/MenuManager.h"

namespace Velkor::UI::MenuSystem {

void Menu::Fields(Engine::FieldVisitor& visitor) {
  Widget::Fields(visitor);
  visitor("rectTransform", rectTransform);
  visitor("resetPos", resetPos);
  visitor("setLastSiblingOnActivate", setLastSiblingOnActivate);
  visitor("openFeedbacks", openFeedbacks);
  visitor("closeFeedbacks", closeFeedbacks);
}

bool Menu::SetupMenu(MenuManager& menuManager) {
  // Checked before anything is changed, so a refused menu has neither a manager nor a new
  // position.
  if (resetPos && !rectTransform) {
    World().Log().Error("Menu \"" + widgetName + "\" on " + Object().Name() +
                        ": resetPos is set but rectTransform is not assigned; expected the menu's ScreenRect. "
                        "The menu is left out of the menu manager.");
    return false;
  }
  _menuManager = &menuManager;
  if (resetPos) rectTransform->anchoredPosition = Engine::Vector2::Zero();
  // Forced, so set-up plays no closing feedback.
  CloseWidget(true);
  return true;
}

void Menu::OpenWidget(bool force) {
  Widget::OpenWidget(force);
  // Applies to forced opens too, so the start menu also comes to the front of its siblings.
  if (setLastSiblingOnActivate) GetTransform().MoveToLastChild();
  if (!force && openFeedbacks) openFeedbacks->Play();
}

void Menu::CloseWidget(bool force) {
  Widget::CloseWidget(force);
  // At the start of the close animation, not at its end.
  if (!force && closeFeedbacks) closeFeedbacks->Play();
}

}  // namespace Velkor::UI::MenuSystem
