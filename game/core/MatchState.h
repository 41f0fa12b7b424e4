#pragma once

#include "framework/core/GameLoopState.h"
#include "framework/gameloop/GameManager.h"

namespace Ravlin::Core {

/// The game loop's state; `PreGame` while no game manager runs.
inline Velkor::GameLoopSystem::GameLoopState CurrentLoopState() {
  const Velkor::GameLoopSystem::GameManager* game = Velkor::GameLoopSystem::GameManager::Instance();
  return game != nullptr ? game->CurrentGameLoopState().Value() : Velkor::GameLoopSystem::GameLoopState::PreGame;
}

/// Whether the match has been won or lost.
inline bool IsMatchDecided() {
  const Velkor::GameLoopSystem::GameLoopState state = CurrentLoopState();
  return state == Velkor::GameLoopSystem::GameLoopState::Win || state == Velkor::GameLoopSystem::GameLoopState::Lose;
}

}  // namespace Ravlin::Core
