/*
 * Taps menu buttons and checks which menus they open and close, and in what order. Menus that
 * write to a shared journal record the calls, so a test sees a request even when the menu is
 * already in the wanted state. A custom button works from two menu names, while a close-me button
 * works from its place in the hierarchy.
 */
#include "framework/ui/buttons/MenuButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world/World.h"
#include "tests/framework/ui/buttons/ButtonFixture.h"

namespace {

using Velkor::UI::ButtonDescription;
using Velkor::UI::MenuDescription;
using Velkor::UI::MenuLook;
using Velkor::UI::MenuSystem::Menu;
using Velkor::UI::MenuSystem::MenuButton;
using Function = MenuButton::MenuButtonFunction;

/// A menu that notes every open and close asked of it.
class JournalMenu final : public Menu {
public:
  std::vector<std::string>* journal = nullptr;
  void OpenWidget(bool force = false) override {
    // Forced calls are left out, so a test can put a menu into a state without leaving a trace.
    // They also never touch the journal pointer, which has to be set before the first unforced
    // call.
    if (!force) journal->push_back("open " + widgetName);
    Menu::OpenWidget(force);
  }
  void CloseWidget(bool force = false) override {
    if (!force) journal->push_back("close " + widgetName);
    Menu::CloseWidget(force);
  }
};

class MenuButtonTest : public Testing::ButtonFixture {
protected:
  JournalMenu& Journaled(const char* name) {
    auto& menu = ui.AddMenu<JournalMenu>({name, MenuLook::Plain});
    menu.journal = &journal;
    return menu;
  }
  // The cast is unchecked, so the description must be one that is built into a `MenuButton`; an
  // `Action` description is not.
  MenuButton& Add(Menu& on, const ButtonDescription& description) {
    return static_cast<MenuButton&>(ui.AddButton(on, description));
  }
  std::vector<std::string> journal;
};

TEST_F(MenuButtonTest, ACustomButtonOpensItsMenuBeforeClosingTheOther) {
  JournalMenu& start = Journaled("Start");
  Journaled("InGame");
  MenuButton& play = Add(start, ButtonDescription::Switch("Play", "InGame", "Start"));
  MenuButton& openOnly = Add(start, ButtonDescription::Switch("Open", "InGame", ""));
  MenuButton& neither = Add(start, ButtonDescription::Switch("Nothing", "", ""));
  ui.SetStartMenu(start);
  StartUi();
  Tap(play);
  EXPECT_EQ(journal, (std::vector<std::string>{"open InGame", "close Start"}));
  journal.clear();
  // The first tap closed this menu, so it is forced open again, which adds nothing to the journal.
  // "InGame" is open already, but the tap must still ask for it.
  start.OpenWidget(true);
  Tap(openOnly);
  Tap(neither);
  EXPECT_EQ(journal, std::vector<std::string>{"open InGame"});
  EXPECT_EQ(Clicks(), 3u);
}

TEST_F(MenuButtonTest, CloseMeClosesTheMenuTheButtonLiesIn) {
  Menu& settings = ui.AddMenu({"Settings", MenuLook::Popup});
  MenuButton& close = Add(settings, ButtonDescription::CloseMe("Close"));
  // A description with only a text gives a button without a function: its tap clicks audibly and
  // leaves the menu open.
  MenuButton& none = Add(settings, ButtonDescription{"Idle"});
  ui.SetStartMenu(settings);
  StartUi();
  Tap(none);
  EXPECT_TRUE(settings.IsActive());
  Tap(close);
  EXPECT_FALSE(settings.IsActive());
  EXPECT_EQ(Clicks(), 2u);
}

TEST_F(MenuButtonTest, UnderNoMenuOrMenuManagerAButtonHasNothingToCall) {
  Add(Journaled("Start"), ButtonDescription{"Unused"});
  StartUi();
  // These objects lie outside the UI tree, though a journaled menu called "Start" does exist. An
  // empty journal therefore shows that the button looks for its manager among its parents.
  Engine::SceneObject& loose = world.Create("Loose");
  loose.AddComponent<Engine::Button>();
  auto& custom = loose.AddComponent<MenuButton>();
  custom.function = Function::Custom;
  custom.menuToOpen = "Start";
  custom.menuToClose = "Start";
  Engine::SceneObject& alsoLoose = world.Create("AlsoLoose");
  alsoLoose.AddComponent<Engine::Button>();
  auto& closeMe = alsoLoose.AddComponent<MenuButton>();
  closeMe.function = Function::CloseMe;
  Tap(custom);
  Tap(closeMe);
  EXPECT_TRUE(journal.empty()) << "not the static instance";
  EXPECT_EQ(Clicks(), 2u);
  EXPECT_TRUE(world.LogLines().Lines().empty());
}

TEST(MenuButtonRenameTest, NamesTheMenusOfACustomButtonAndTheFunctionOtherwise) {
  struct Case {
    Function function;
    const char* open;
    const char* close;
    const char* name;
  };
  // Each part that is set brings its own leading space after "MenuButton - ", which explains the
  // double space and the trailing one when both names are empty. With `CloseMe` the menu names are
  // ignored, even if one is filled in.
  const Case cases[] = {
      {Function::Custom, "InGame", "Start", "MenuButton -  ToOpen: InGame ToClose: Start"},
      {Function::Custom, "InGame", "", "MenuButton -  ToOpen: InGame"},
      {Function::Custom, "", "Start", "MenuButton -  ToClose: Start"},
      {Function::Custom, "", "", "MenuButton - "},
      {Function::CloseMe, "InGame", "", "MenuButton - CloseMe"},
      {Function::None, "", "", "MenuButton - None"},
  };
  for (const Case& item : cases) {
    MenuButton button;
    button.function = item.function;
    button.menuToOpen = item.open;
    button.menuToClose = item.close;
    EXPECT_EQ(button.GetRenameName(), item.name);
  }
}

}  // namespace
