/*
 * Turns descriptions of menus and buttons into a tree of scene objects. The constructor makes an
 * inactive root with the managers on it; each menu then becomes a child that gets its visuals and
 * animation handler first, the menu component next and the buttons last. The start menu and the
 * game loop component have to be in place before Finish, because activating the root is what sets
 * the managers going.
 */
#include "framework/ui/UiBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/world/World.h"
#include "framework/ui/buttons/ActionButton.h"
#include "framework/ui/buttons/ButtonAnimation.h"
#include "framework/ui/menus/GameLoopUI.h"
#include "framework/ui/menus/MenuAnimation.h"
#include "framework/ui/menus/MenuManager.h"
#include "framework/ui/menus/PopupAnimation.h"
#include "framework/ui/widgets/UIManager.h"
#include "framework/ui/widgets/WidgetAnimation.h"
#include "framework/ui/widgets/WidgetManager.h"

namespace Velkor::UI {

namespace {

// MenuObject gives these names, and TitleOf and ContentOf search for them. No other direct child
// of a menu may be called "Panel", or the buttons would go there.
constexpr const char* TitleName = "Title";
constexpr const char* PanelName = "Panel";
constexpr Engine::Vector2 TitleSize{800.0f, 250.0f};
const Engine::Color ButtonColor{0.95f, 0.75f, 0.2f, 1.0f};
const Engine::Color PanelColor{0.15f, 0.2f, 0.35f, 1.0f};

/// A rectangle stretched over its parent.
Engine::ScreenRect& Stretch(Engine::SceneObject& object) {
  auto& rect = object.AddComponent<Engine::ScreenRect>();
  rect.anchorMin = {0.0f, 0.0f};
  rect.anchorMax = {1.0f, 1.0f};
  rect.size = {0.0f, 0.0f};
  return rect;
}

// Looks at direct children only and returns the first match. Destroyed children can still stand in
// the list, so they are skipped.
Engine::SceneObject* FindChild(const Engine::SceneObject& parent, std::string_view name) {
  for (const auto& child : parent.Children()) {
    if (!child->IsDestroyed() && child->Name() == name) return child.get();
  }
  return nullptr;
}

}  // namespace

ButtonDescription ButtonDescription::Action(std::string text, Core::ActionButtonFunction function,
                                            Engine::Vector2 position) {
  ButtonDescription button(std::move(text));
  button.action = function;
  button.position = position;
  return button;
}

ButtonDescription ButtonDescription::Switch(std::string text, std::string menuToOpen, std::string menuToClose,
                                            Engine::Vector2 position) {
  ButtonDescription button(std::move(text));
  button.menuFunction = MenuSystem::MenuButton::MenuButtonFunction::Custom;
  button.menuToOpen = std::move(menuToOpen);
  button.menuToClose = std::move(menuToClose);
  button.position = position;
  return button;
}

ButtonDescription ButtonDescription::CloseMe(std::string text, Engine::Vector2 position) {
  ButtonDescription button(std::move(text));
  button.menuFunction = MenuSystem::MenuButton::MenuButtonFunction::CloseMe;
  button.position = position;
  return button;
}

UiBuilder::UiBuilder(Engine::World& world, std::string rootName) : _root(&world.CreateObject(std::move(rootName))) {
  // Has to come before the managers are added: on an active root they could start with no menus
  // below them.
  _root->SetActive(false);
  Stretch(*_root);
  _uiManager = &_root->AddComponent<UIManager>();
  _widgets = &_root->AddComponent<WidgetSystem::WidgetManager>();
  _menus = &_root->AddComponent<MenuSystem::MenuManager>();
}

Engine::SceneObject& UiBuilder::Child(Engine::SceneObject& parent, std::string name) {
  return parent.GetWorld().CreateObject(std::move(name), &parent.GetTransform());
}

Engine::ScreenRect& UiBuilder::AddRect(Engine::SceneObject& object, Engine::Vector2 position, Engine::Vector2 size) {
  auto& rect = object.AddComponent<Engine::ScreenRect>();
  rect.anchoredPosition = position;
  rect.size = size;
  return rect;
}

Engine::TextLabel& UiBuilder::AddLabel(Engine::SceneObject& parent, std::string name, std::string text,
                                       float fontSize) {
  Engine::SceneObject& object = Child(parent, std::move(name));
  Stretch(object);
  auto& label = object.AddComponent<Engine::TextLabel>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  return label;
}

Engine::SceneObject& UiBuilder::MenuObject(const MenuDescription& description) {
  Engine::SceneObject& object = Child(*_root, description.name);
  Stretch(object);
  // The Fade and Popup handlers below are given a pointer to this group, so it has to exist before
  // them.
  auto& group = object.AddComponent<Engine::ScreenGroup>();
  object.AddComponent<Engine::Image>().color = description.background;

  Engine::SceneObject* content = &object;
  // In a pop-up the background image still covers the screen, while the title and the buttons go
  // on a panel of fixed size inside it.
  if (description.look == MenuLook::Popup) {
    content = &Child(object, PanelName);
    AddRect(*content, {}, PanelSize);
    auto& panel = content->AddComponent<Engine::Image>();
    panel.color = PanelColor;
    panel.sprite = "Rounded";
  }
  if (!description.title.empty()) {
    Engine::SceneObject& title = Child(*content, TitleName);
    // The panel is 1100 high, so its top edge lies 550 from the centre. A title 250 high at 380
    // reaches from 255 to 505 and stays inside; at 600, its place on a full-screen menu, it would
    // stick out.
    AddRect(title, {0.0f, description.look == MenuLook::Popup ? 380.0f : 600.0f}, TitleSize);
    AddLabel(title, "Label", description.title, 96.0f);
  }

  switch (description.look) {
    case MenuLook::Plain:
      break;
    case MenuLook::Scale:
      object.AddComponent<WidgetSystem::WidgetAnimation>();
      break;
    case MenuLook::Fade:
      object.AddComponent<MenuSystem::MenuAnimation>().canvasGroup = &group;
      break;
    // The group belongs to the whole menu and the rectangle to the panel, so the fade takes in the
    // background while only the panel pops.
    case MenuLook::Popup: {
      auto& popup = object.AddComponent<MenuSystem::PopupAnimation>();
      popup.canvasGroup = &group;
      popup.container = content->Get<Engine::ScreenRect>();
      break;
    }
  }
  return object;
}

void UiBuilder::Equip(MenuSystem::Menu& menu, const MenuDescription& description) {
  menu.widgetName = description.name;
  menu.rectTransform = menu.Get<Engine::ScreenRect>();
  for (const ButtonDescription& button : description.buttons) AddButton(menu, button);
}

Components::SimpleButton& UiBuilder::AddButton(MenuSystem::Menu& menu, const ButtonDescription& description) {
  Engine::SceneObject& content = ContentOf(menu);
  Engine::SceneObject& object = Child(content, description.text + " Button");
  AddRect(object, description.position, ButtonSize);
  auto& image = object.AddComponent<Engine::Image>();
  image.color = ButtonColor;
  image.sprite = "Rounded";
  object.AddComponent<Engine::Button>().image = &image;
  object.AddComponent<AnimationSystem::ButtonAnimation>();
  AddLabel(object, "Label", {}, 56.0f).color = Engine::Color::Black();

  Components::SimpleButton* button = nullptr;
  // `action` wins: when it is set, the menu function and both menu names are ignored. A
  // description with neither an action nor a menu function becomes a MenuButton with the function
  // None.
  if (description.action) {
    auto& action = object.AddComponent<Core::ActionButton>();
    action.function = *description.action;
    button = &action;
  } else {
    auto& switcher = object.AddComponent<MenuSystem::MenuButton>();
    switcher.function = description.menuFunction;
    switcher.menuToOpen = description.menuToOpen;
    switcher.menuToClose = description.menuToClose;
    button = &switcher;
  }
  button->widgetName = description.text;
  button->clickSound = description.clickSound;
  button->text = description.text;
  button->ApplyText();
  // Replaces the provisional name from above. An ActionButton builds its name from `function`, so
  // this has to follow the assignment.
  object.SetName(button->GetRenameName());
  return *button;
}

void UiBuilder::SetStartMenu(MenuSystem::Menu& menu) { _menus->startMenu = &menu; }

void UiBuilder::FollowGameLoop() { _root->AddComponent<GameLoopSystem::GameLoopUI>(); }

UIManager& UiBuilder::Finish() {
  _root->SetActive(true);
  return *_uiManager;
}

UIManager& UiBuilder::Build(Engine::World& world, const UiDescription& description) {
  UiBuilder builder(world);
  for (const MenuDescription& menu : description.menus) {
    auto& built = builder.AddMenu(menu);
    // The loop goes on after a match, so if two menus carry the start name the later one is kept.
    // A name that matches none leaves the start menu unset.
    if (menu.name == description.startMenu) builder.SetStartMenu(built);
  }
  if (description.followGameLoop) builder.FollowGameLoop();
  // The manager lives on the root object, so the reference outlasts the local builder.
  return builder.Finish();
}

// A pop-up's title is a child of its panel, not of the menu, so the search starts from ContentOf.
Engine::ScreenRect* UiBuilder::TitleOf(const MenuSystem::Menu& menu) {
  Engine::SceneObject* title = FindChild(ContentOf(menu), TitleName);
  return title != nullptr ? title->Get<Engine::ScreenRect>() : nullptr;
}

// Tells a pop-up by its panel child rather than by its MenuLook, which the builder does not store
// on the menu.
Engine::SceneObject& UiBuilder::ContentOf(const MenuSystem::Menu& menu) {
  Engine::SceneObject* panel = FindChild(menu.Object(), PanelName);
  return panel != nullptr ? *panel : menu.Object();
}

}  // namespace Velkor::UI
