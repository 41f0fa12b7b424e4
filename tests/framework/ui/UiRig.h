#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/ScreenRect.h"
#include "framework/ui/widgets/UIManager.h"
#include "framework/ui/widgets/WidgetManager.h"
#include "tests/support/TestWorld.h"

namespace Testing {

/// A scene's UI tree: a root object with the UI manager and the widget registry, built inactive so widgets
/// can be put below it before `Start` sets them all up, as when the scene starts.
class UiRig {
public:
  explicit UiRig(TestWorld& world) : root(world.Create("UI")) {
    root.SetActive(false);
    root.AddComponent<Velkor::UI::UIManager>();
    widgets = &root.AddComponent<Velkor::UI::WidgetSystem::WidgetManager>();
  }

  /// A `T` named `widgetName` on its own object below `parent` (null: the root).
  template <class T>
  T& Add(const std::string& widgetName, Engine::SceneObject* parent = nullptr) {
    Engine::SceneObject& under = parent != nullptr ? *parent : root;
    Engine::SceneObject& object = under.GetWorld().CreateObject(widgetName, &under.GetTransform());
    object.AddComponent<Engine::ScreenRect>();
    auto& widget = object.AddComponent<T>();
    widget.widgetName = widgetName;
    return widget;
  }
  void Start() { root.SetActive(true); }

  Engine::SceneObject& root;
  Velkor::UI::WidgetSystem::WidgetManager* widgets = nullptr;
};

}  // namespace Testing
