#pragma once

#include "framework/core/GameActionType.h"

namespace Velkor::Core {

/// A listener of the action channel `GameActionEvent`.
class IGameActionEventListener {
public:
  virtual ~IGameActionEventListener() = default;
  virtual void OnActionTriggered(GameActionType gameActionType) = 0;
};

}  // namespace Velkor::Core
