#pragma once

#include "engine/core/Component.h"

namespace Ravlin::UI {

/// Keeps its object only in a game whose settings asset has debug mode on (the service screen and its entrance):
/// otherwise, and when no engine manager runs, it destroys its object on creation. It is created before the UI
/// manager sets the menus up, so a menu it removes is never registered and cannot be opened by name.
class DebugModeOnly : public Engine::Component {
public:
  static constexpr int ExecutionPriority = -600;

protected:
  void OnCreate() override;
};

}  // namespace Ravlin::UI
