#pragma once

namespace Velkor::UI {
class UIManager;
}

namespace Velkor::UI::Core {

/// A module of the UI tree, set up by the `UIManager` above it when the manager is created.
class ISetupUI {
public:
  virtual ~ISetupUI() = default;
  virtual void Setup(UIManager& uiManager) = 0;
};

}  // namespace Velkor::UI::Core
