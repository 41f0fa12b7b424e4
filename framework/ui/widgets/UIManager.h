#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldInstance.h"
#include "framework/ui/widgets/ISetupUI.h"

namespace Velkor::UI {

/// The root of a scene's UI tree: on creation it sets up every UI module on its object and below (the widget
/// registry and the menu manager), in hierarchy order. Its priority puts that before the widgets' own
/// creation steps.
class UIManager : public Engine::Component {
public:
  static constexpr int ExecutionPriority = -500;

  /// The manager created last, or null.
  static UIManager* Instance() { return _instance.Get(); }

protected:
  void OnCreate() override;

private:
  static inline Engine::WorldInstance<UIManager> _instance;
  std::vector<Engine::Ref<Core::ISetupUI>> _setups;
};

}  // namespace Velkor::UI
