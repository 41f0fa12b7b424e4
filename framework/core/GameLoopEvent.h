#pragma once

#include "framework/core/EventBase.h"
#include "framework/core/GameLoopState.h"
#include "framework/core/IGameLoopEventListener.h"

namespace Velkor::GameLoopSystem {

/// The game-loop channel: changes of the loop state, for games that want them broadcast.
class GameLoopEvent : public Core::EventBase<IGameLoopEventListener> {
public:
  /// The state broadcast last, and the value that had before; both start as `PreGame`.
  static GameLoopState CurrentEvent() { return _currentEvent; }
  static GameLoopState LastEvent() { return _lastEvent; }

  /// Tells every listener about the change. `lastGameState` is only passed on; the stored last state comes
  /// from the channel's own history.
  static void Trigger(GameLoopState currentGameState, GameLoopState lastGameState, bool debugMode = false);

private:
  static inline GameLoopState _currentEvent = GameLoopState::PreGame;
  static inline GameLoopState _lastEvent = GameLoopState::PreGame;
};

}  // namespace Velkor::GameLoopSystem
