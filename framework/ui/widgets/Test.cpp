/*
 * On the space key, looks the widget up by name in the current manager and toggles it; without
 * manager or widget, nothing happens.
 */
#include "framework/ui/widgets/Test.h"

#include "engine/world/World.h"
#include "framework/ui/widgets/WidgetManager.h"

namespace Velkor {

void Test::OnFrame() {
  if (!World().Input().GetKeyDown(Engine::Key::Space)) return;
  UI::WidgetSystem::WidgetManager* manager = UI::WidgetSystem::WidgetManager::Instance();
  UI::WidgetSystem::Widget* widget = nullptr;
  if (manager == nullptr || !manager->TryGetWidgetByName(WidgetName, widget)) return;
  widget->Toggle();
}

}  // namespace Velkor
