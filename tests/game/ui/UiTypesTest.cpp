/*
 * Checks that each listed component name survives a round trip through the registry: the factory
 * makes an object from the name, and looking that object up gives the same name back. Framework
 * types are registered first, then the UI types.
 */
#include "game/ui/UiTypes.h"

#include <gtest/gtest.h>

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "framework/FrameworkTypes.h"
#include "game/ui/WinMenu.h"

namespace {

TEST(UiTypesTest, DesignerFilesCanNameEveryMenuButtonAndAnimationType) {
  Engine::Registry registry;
  Velkor::RegisterFrameworkTypes(registry);
  Ravlin::UI::RegisterUiTypes(registry);
  for (const char* name : {"UIManager", "WidgetManager", "Widget", "WidgetAnimation", "Test", "MenuManager", "Menu",
                           "InGameMenu", "MenuAnimation", "PopupAnimation", "SimpleButton", "MenuButton",
                           "ActionButton", "ButtonAnimation", "GameLoopUI", "WinMenu", "LoseMenu"}) {
    SCOPED_TRACE(name);
    const std::unique_ptr<Engine::Component> made = registry.Components().Make(name);
    // Stops the test here on a null result, since the lines below dereference `made`.
    ASSERT_NE(made, nullptr);
    ASSERT_NE(registry.Components().NameOf(*made), nullptr);
    EXPECT_EQ(*registry.Components().NameOf(*made), name);
  }
  EXPECT_NE(dynamic_cast<Ravlin::UI::WinMenu*>(registry.Components().Make("WinMenu").get()), nullptr);
}

}  // namespace
