#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "framework/ui/widgets/Widget.h"

namespace Engine {
class FeedbackSequence;
class ScreenRect;
}  // namespace Engine

namespace Velkor::UI::MenuSystem {

class MenuManager;

/// A full-screen or pop-up panel opened and closed by name through its `MenuManager`. Menus do not exclude
/// each other; an opening menu is drawn above its siblings.
class Menu : public WidgetSystem::Widget {
public:
  /// Designer-set: the menu's own rectangle, moved by `resetPos`.
  Engine::Ref<Engine::ScreenRect> rectTransform;
  /// Designer-set: at set-up the rectangle's anchored position is set to (0, 0).
  bool resetPos = true;
  /// Designer-set: every open makes the menu's object the last child of its parent.
  bool setLastSiblingOnActivate = true;
  /// Designer-set, optional: played on an open or close that is not forced.
  Engine::Ref<Engine::FeedbackSequence> openFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> closeFeedbacks;

  /// Places the menu and closes it, forced. False (after an error line, the menu untouched) when `resetPos`
  /// is set and there is no rectangle to place.
  bool SetupMenu(MenuManager& menuManager);
  MenuManager* Manager() const { return _menuManager.Get(); }

  void OpenWidget(bool force = false) override;
  void CloseWidget(bool force = false) override;
  std::string GetRenameName() const override { return "Menu - " + widgetName; }

  void Fields(Engine::FieldVisitor& visitor) override;

private:
  Engine::Ref<MenuManager> _menuManager;
};

}  // namespace Velkor::UI::MenuSystem
