#pragma once

#include "framework/core/GameLoopState.h"

namespace Velkor::GameLoopSystem {

/// A listener of the game-loop channel `GameLoopEvent`.
class IGameLoopEventListener {
public:
  virtual ~IGameLoopEventListener() = default;
  virtual void OnGameStateChanged(GameLoopState currentState, GameLoopState lastState) = 0;
};

}  // namespace Velkor::GameLoopSystem
