#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/TextLabel.h"
#include "framework/ui/buttons/ActionButtonFunction.h"
#include "framework/ui/buttons/MenuButton.h"
#include "framework/ui/menus/Menu.h"

namespace Engine {
class World;
}

namespace Velkor::UI {

class UIManager;
namespace WidgetSystem {
class WidgetManager;
}
namespace MenuSystem {
class MenuManager;
}

/// Which animation handler a menu carries.
enum class MenuLook {
  /// None: it opens and closes at once.
  Plain,
  /// `WidgetAnimation`: it grows and shrinks on game time.
  Scale,
  /// `MenuAnimation`: it fades on real time.
  Fade,
  /// `PopupAnimation`: it fades, and its panel pops in and out.
  Popup,
};

/// One button of a menu: an action button when `action` is set, otherwise a menu button.
struct ButtonDescription {
  /// A menu button without a function, until told otherwise.
  explicit ButtonDescription(std::string buttonText = {}) : text(std::move(buttonText)) {}

  std::string text;
  std::optional<Core::ActionButtonFunction> action;
  MenuSystem::MenuButton::MenuButtonFunction menuFunction = MenuSystem::MenuButton::MenuButtonFunction::None;
  std::string menuToOpen;
  std::string menuToClose;
  /// The button's centre, in layout units from the centre of its menu (or of its pop-up panel).
  Engine::Vector2 position;
  bool clickSound = true;

  static ButtonDescription Action(std::string text, Core::ActionButtonFunction function, Engine::Vector2 position = {});
  /// A `Custom` menu button: opens `menuToOpen`, then closes `menuToClose` (either may be empty).
  static ButtonDescription Switch(std::string text, std::string menuToOpen, std::string menuToClose,
                                  Engine::Vector2 position = {});
  static ButtonDescription CloseMe(std::string text, Engine::Vector2 position = {});
};

/// One menu: a full-screen panel with a background, an optional title and its buttons.
struct MenuDescription {
  MenuDescription() = default;
  MenuDescription(std::string menuName, MenuLook menuLook, std::string menuTitle = {})
      : name(std::move(menuName)), look(menuLook), title(std::move(menuTitle)) {}

  std::string name;
  MenuLook look = MenuLook::Fade;
  /// Empty: no title label.
  std::string title;
  Engine::Color background{0.0f, 0.0f, 0.0f, 0.5f};
  std::vector<ButtonDescription> buttons;
};

/// A whole screen interface: its menus in drawing order (later ones on top until one is opened) and the one
/// shown at the start.
struct UiDescription {
  std::vector<MenuDescription> menus;
  /// Empty: no start menu.
  std::string startMenu;
  /// Adds the `GameLoopUI` that opens and closes the game loop's menus.
  bool followGameLoop = true;
};

/// Builds a UI tree the way a designer lays one out: a root object "UI" stretched over the screen with the
/// `UIManager`, the widget registry and the menu manager on it, and menus, buttons and displays below it. The
/// root stays inactive until `Finish`, which lets the UI manager set everything up at once.
class UiBuilder {
public:
  static constexpr Engine::Vector2 ButtonSize{560.0f, 150.0f};
  static constexpr Engine::Vector2 PanelSize{860.0f, 1100.0f};

  /// Starts the tree as a new root of the world's active scene.
  explicit UiBuilder(Engine::World& world, std::string rootName = "UI");

  template <class TMenu = MenuSystem::Menu>
  TMenu& AddMenu(const MenuDescription& description);
  /// An `ActionButton` or a `MenuButton` on the menu (on its panel for a pop-up), with its label, the engine's
  /// button and a `ButtonAnimation`.
  Components::SimpleButton& AddButton(MenuSystem::Menu& menu, const ButtonDescription& description);
  void SetStartMenu(MenuSystem::Menu& menu);
  void FollowGameLoop();
  /// Activates the tree: the UI manager sets up the registry and the menus, and the start menu opens.
  UIManager& Finish();

  /// Builds and finishes the whole description.
  static UIManager& Build(Engine::World& world, const UiDescription& description);

  /// The rectangle of the title label of a menu built here, or null.
  static Engine::ScreenRect* TitleOf(const MenuSystem::Menu& menu);
  /// Where a menu's buttons go: its pop-up panel, or the menu's own object.
  static Engine::SceneObject& ContentOf(const MenuSystem::Menu& menu);

  Engine::SceneObject& Root() const { return *_root; }
  UIManager& Manager() const { return *_uiManager; }
  WidgetSystem::WidgetManager& Widgets() const { return *_widgets; }
  MenuSystem::MenuManager& Menus() const { return *_menus; }

private:
  /// The menu's object with its rectangle, group, background, title and animation handler.
  Engine::SceneObject& MenuObject(const MenuDescription& description);
  void Equip(MenuSystem::Menu& menu, const MenuDescription& description);
  static Engine::SceneObject& Child(Engine::SceneObject& parent, std::string name);
  static Engine::ScreenRect& AddRect(Engine::SceneObject& object, Engine::Vector2 position, Engine::Vector2 size);
  static Engine::TextLabel& AddLabel(Engine::SceneObject& parent, std::string name, std::string text, float fontSize);

  Engine::SceneObject* _root;
  UIManager* _uiManager;
  WidgetSystem::WidgetManager* _widgets;
  MenuSystem::MenuManager* _menus;
};

template <class TMenu>
TMenu& UiBuilder::AddMenu(const MenuDescription& description) {
  auto& menu = MenuObject(description).AddComponent<TMenu>();
  Equip(menu, description);
  return menu;
}

}  // namespace Velkor::UI
