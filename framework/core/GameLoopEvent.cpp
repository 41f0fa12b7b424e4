/*
 * Moves the channel's own history on, then hands the change to its listeners. After broadcasts of
 * InGame and Win, the stored pair is Win and InGame, whatever `lastGameState` the callers passed.
 */
#include "framework/core/GameLoopEvent.h"

#include "framework/core/BroadcastLog.h"

namespace Velkor::GameLoopSystem {

void GameLoopEvent::Trigger(GameLoopState currentGameState, GameLoopState lastGameState, bool debugMode) {
  // Shifted before the walk, so a listener reading `CurrentEvent()` already finds the new state.
  _lastEvent = _currentEvent;
  _currentEvent = currentGameState;
  Walk("GameLoopEvent", [currentGameState, lastGameState](IGameLoopEventListener& listener) {
    listener.OnGameStateChanged(currentGameState, lastGameState);
  });
  if (debugMode) {
    Core::BroadcastLog::Get().Info("Trigger new State => <color=white>" + ToString(currentGameState) + "</color>");
  }
}

}  // namespace Velkor::GameLoopSystem
