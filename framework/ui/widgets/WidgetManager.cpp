#include "framework/ui/widgets/WidgetManager.h"

#include "engine/core/SceneObject.h"
#include "framework/ui/widgets/UIManager.h"

namespace Velkor::UI::WidgetSystem {

void WidgetManager::Setup(UI::UIManager& uiManager) {
  _uiManager = &uiManager;
  _instance = this;
  _allWidgetsDictionary.clear();
  _allWidgets.clear();
  if (!findAllWidgetsAtStart) return;
  for (Widget* widget : GetAllInChildren<Widget>(true)) _allWidgets.emplace_back(widget);
  for (const Engine::Ref<Widget>& widget : _allWidgets) {
    if (widget) Register(*widget);
  }
}

void WidgetManager::Register(Widget& widget) {
  // The first widget of a name keeps it; later ones are still set up and work when driven directly.
  _allWidgetsDictionary.try_emplace(widget.GetWidgetName(), &widget);
  widget.Setup(*this);
}

}  // namespace Velkor::UI::WidgetSystem
