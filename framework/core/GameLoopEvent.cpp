/*
 * Records a loop-state change in the world's history, then passes it to the listeners and, on
 * request, logs it.
 */
#include "framework/core/GameLoopEvent.h"

#include "framework/core/BroadcastLog.h"

namespace Velkor::GameLoopSystem {

void GameLoopEvent::Trigger(GameLoopState currentGameState, GameLoopState lastGameState, bool debugMode) {
  History& history = _history.Get();
  // Shifted before the walk, so a listener that reads `CurrentEvent()` already sees the new state.
  history.last = history.current;
  history.current = currentGameState;
  Walk("GameLoopEvent", [currentGameState, lastGameState](IGameLoopEventListener& listener) {
    listener.OnGameStateChanged(currentGameState, lastGameState);
  });
  if (debugMode) {
    Core::BroadcastLog::Get().Info("Trigger new State => <color=white>" + ToString(currentGameState) + "</color>");
  }
}

}  // namespace Velkor::GameLoopSystem
