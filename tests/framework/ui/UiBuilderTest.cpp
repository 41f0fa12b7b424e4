/*
 * Builds a small UI from a plain description, then finds the results again through the menu and
 * widget managers. The start menu comes out active, and its popup animation moves the same
 * rectangle that holds the title's buttons' panel. Buttons are looked up by the text given in the
 * description, while their scene objects carry names made from what the buttons do.
 */
#include "framework/ui/UiBuilder.h"

#include <gtest/gtest.h>

#include "engine/world/World.h"
#include "engine/ui/Button.h"
#include "framework/ui/buttons/ActionButton.h"
#include "framework/ui/buttons/ButtonAnimation.h"
#include "framework/ui/menus/MenuManager.h"
#include "framework/ui/menus/PopupAnimation.h"
#include "framework/ui/widgets/WidgetManager.h"
#include "tests/support/TestWorld.h"

namespace {

using Velkor::UI::ButtonDescription;
using Velkor::UI::Core::ActionButtonFunction;

TEST(UiBuilderTest, LaysOutMenusWithTheirTitlesButtonsAndHandlersFromADescription) {
  Testing::TestWorld world;
  Velkor::UI::UiDescription description;
  Velkor::UI::MenuDescription pause{"Pause", Velkor::UI::MenuLook::Popup, "Paused"};
  // No menu called "Settings" is described, so the switch button's target is just a name at this
  // point. Building must accept that quietly, which the empty log at the end checks.
  pause.buttons = {ButtonDescription::Action("Resume", ActionButtonFunction::UnPause),
                   ButtonDescription::Switch("Settings", "Settings", "Pause", {0.0f, -200.0f})};
  description.menus = {{"InGame", Velkor::UI::MenuLook::Fade}, pause};
  description.startMenu = "Pause";
  Velkor::UI::UiBuilder::Build(world.World(), description);

  Velkor::UI::MenuSystem::Menu* menu = nullptr;
  ASSERT_TRUE(Velkor::UI::MenuSystem::MenuManager::Instance()->TryGetMenu("Pause", menu));
  EXPECT_EQ(menu->State(), Velkor::UI::WidgetSystem::Widget::WidgetState::Active);
  auto* popup = menu->Get<Velkor::UI::MenuSystem::PopupAnimation>();
  ASSERT_NE(popup, nullptr);
  Engine::SceneObject& panel = Velkor::UI::UiBuilder::ContentOf(*menu);
  EXPECT_EQ(popup->container.Get(), panel.Get<Engine::ScreenRect>());
  ASSERT_NE(Velkor::UI::UiBuilder::TitleOf(*menu), nullptr);
  EXPECT_EQ(Velkor::UI::UiBuilder::TitleOf(*menu)->GetInChildren<Engine::TextLabel>()->text, "Paused");

  Velkor::UI::Core::ActionButton* resume = nullptr;
  ASSERT_TRUE(Velkor::UI::WidgetSystem::WidgetManager::Instance()->TryGetWidgetByName("Resume", resume));
  // The parent is the content panel, not the menu's own object, so the buttons move with the popup
  // animation's container.
  EXPECT_EQ(resume->Object().Parent(), &panel);
  EXPECT_EQ(resume->Object().Name(), "Action Button - UnPause");
  EXPECT_NE(resume->Get<Engine::Button>(), nullptr);
  EXPECT_NE(resume->Get<Velkor::UI::AnimationSystem::ButtonAnimation>(), nullptr);
  Velkor::UI::MenuSystem::MenuButton* settings = nullptr;
  ASSERT_TRUE(Velkor::UI::WidgetSystem::WidgetManager::Instance()->TryGetWidgetByName("Settings", settings));
  EXPECT_EQ(settings->Object().Name(), "MenuButton -  ToOpen: Settings ToClose: Pause");
  EXPECT_EQ(settings->Get<Engine::ScreenRect>()->anchoredPosition, (Engine::Vector2{0.0f, -200.0f}));
  EXPECT_TRUE(world.LogLines().Lines().empty());
}

}  // namespace
