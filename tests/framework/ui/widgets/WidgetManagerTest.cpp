/*
 * Checks how the widget registry finds widgets by name and what its set-up at start gives them.
 * The tests add their widgets and components first and call `ui.Start()` afterwards, because
 * registration and set-up happen there. Lookups and close requests then show the outcome.
 */
#include "framework/ui/widgets/WidgetManager.h"

#include <gtest/gtest.h>

#include "engine/world/World.h"
#include "framework/ui/buttons/SimpleButton.h"
#include "framework/ui/widgets/WidgetAnimation.h"
#include "tests/framework/ui/UiRig.h"

namespace {

using Velkor::UI::Components::SimpleButton;
using Velkor::UI::WidgetSystem::Widget;
using Velkor::UI::WidgetSystem::WidgetAnimation;
using Velkor::UI::WidgetSystem::WidgetManager;

class WidgetManagerTest : public ::testing::Test {
protected:
  Testing::TestWorld world;
  Testing::UiRig ui{world};
};

TEST_F(WidgetManagerTest, TheFirstWidgetOfANameInHierarchyOrderIsFoundAndBothAreSetUp) {
  Widget& group = ui.Add<Widget>("Group");
  // This twin sits one level deeper, but its parent was added before the other twin, so a
  // depth-first walk reaches it first.
  Widget& first = ui.Add<Widget>("Twin", &group.Object());
  group.Object().SetActive(false);  // inactive ones are registered too
  Widget& second = ui.Add<Widget>("Twin");
  second.Object().AddComponent<WidgetAnimation>();
  ui.Start();

  Widget* found = nullptr;
  ASSERT_TRUE(ui.widgets->TryGetWidgetByName("Twin", found));
  EXPECT_EQ(found, &first);
  EXPECT_EQ(first.Manager(), ui.widgets);
  EXPECT_EQ(second.Manager(), ui.widgets);
  second.CloseWidget();
  EXPECT_EQ(second.State(), Widget::WidgetState::AnimateOut) << "the duplicate got its handler";
  EXPECT_EQ(WidgetManager::Instance(), ui.widgets);
  EXPECT_EQ(ui.widgets->UIManager(), Velkor::UI::UIManager::Instance());
  EXPECT_TRUE(world.LogLines().Lines().empty()) << "no message";
}

TEST_F(WidgetManagerTest, LookupsOfAnUnknownNameAWrongTypeOrADestroyedWidgetFindNothing) {
  Widget& plain = ui.Add<Widget>("Plain");
  Widget& doomed = ui.Add<Widget>("Doomed");
  ui.Start();
  // Starts out pointing at a real widget, so the null check below proves that a failed lookup
  // clears the pointer.
  Widget* widget = &plain;
  EXPECT_FALSE(ui.widgets->TryGetWidgetByName("Missing", widget));
  EXPECT_EQ(widget, nullptr);
  SimpleButton* button = nullptr;
  EXPECT_FALSE(ui.widgets->TryGetWidgetByName("Plain", button)) << "not a button: false, no error";
  EXPECT_EQ(button, nullptr);
  world.World().Destroy(doomed.Object());
  EXPECT_FALSE(ui.widgets->TryGetWidgetByName("Doomed", widget));
  EXPECT_EQ(widget, nullptr);
  EXPECT_FALSE(world.LogLines().Contains(Engine::LogLevel::Error, ""));
}

TEST_F(WidgetManagerTest, WithoutFindingWidgetsAtStartNothingIsRegisteredOrSetUp) {
  // Has to come before `ui.Start()`, where the widgets would otherwise be registered.
  ui.widgets->findAllWidgetsAtStart = false;
  Widget& widget = ui.Add<Widget>("Panel");
  // The component is present, yet the close below is immediate: a widget gets its handler from the
  // registry's set-up and does not look for one itself.
  widget.Object().AddComponent<WidgetAnimation>();
  ui.Start();
  Widget* found = nullptr;
  EXPECT_FALSE(ui.widgets->TryGetWidgetByName("Panel", found));
  EXPECT_EQ(widget.Manager(), nullptr);
  widget.CloseWidget();
  EXPECT_EQ(widget.State(), Widget::WidgetState::InActive) << "no handler: closed at once";
  EXPECT_FALSE(widget.Object().ActiveSelf());
}

}  // namespace
