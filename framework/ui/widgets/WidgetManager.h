#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldInstance.h"
#include "framework/ui/widgets/ISetupUI.h"
#include "framework/ui/widgets/Widget.h"

namespace Velkor::UI::WidgetSystem {

/// The registry of widgets by name: at set-up it finds every widget on its object and below, sets each up
/// and keeps the first widget of each name.
class WidgetManager : public Engine::Component, public Core::ISetupUI {
public:
  /// Designer-set: when false, set-up registers nothing.
  bool findAllWidgetsAtStart = true;

  /// The registry set up last, or null.
  static WidgetManager* Instance() { return _instance.Get(); }
  /// The manager that set this registry up, or null.
  UI::UIManager* UIManager() const { return _uiManager.Get(); }

  void Setup(UI::UIManager& uiManager) override;

  /// The widget registered under `name`, when it is still there and is a `T`; otherwise false and null.
  template <class T>
  bool TryGetWidgetByName(const std::string& name, T*& widget) const;

  void Fields(Engine::FieldVisitor& visitor) override { visitor("findAllWidgetsAtStart", findAllWidgetsAtStart); }

private:
  void Register(Widget& widget);

  static inline Engine::WorldInstance<WidgetManager> _instance;
  Engine::Ref<UI::UIManager> _uiManager;
  std::vector<Engine::Ref<Widget>> _allWidgets;
  std::unordered_map<std::string, Engine::Ref<Widget>> _allWidgetsDictionary;
};

template <class T>
bool WidgetManager::TryGetWidgetByName(const std::string& name, T*& widget) const {
  widget = nullptr;
  auto found = _allWidgetsDictionary.find(name);
  if (found == _allWidgetsDictionary.end()) return false;
  widget = dynamic_cast<T*>(found->second.Get());
  return widget != nullptr;
}

}  // namespace Velkor::UI::WidgetSystem
