#pragma once

#include "engine/core/Component.h"

namespace Ravlin::UI {

/// Keeps its object only in a game whose settings asset has debug mode on (the service screen's entrance, say):
/// on creation it switches its object off for good otherwise, and when no engine manager runs.
class DebugModeOnly : public Engine::Component {
protected:
  void OnCreate() override;
};

}  // namespace Ravlin::UI
