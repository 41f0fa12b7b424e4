#pragma once

#include "framework/core/EventBase.h"
#include "framework/core/GameLoopState.h"
#include "framework/core/IGameLoopEventListener.h"

namespace Velkor::GameLoopSystem {

/// The game-loop channel: changes of the loop state, for games that want them broadcast.
class GameLoopEvent : public Core::EventBase<IGameLoopEventListener> {
public:
  /// The state broadcast last, and the value that had before; both start as `PreGame`.
  static GameLoopState CurrentEvent() { return _history.Get().current; }
  static GameLoopState LastEvent() { return _history.Get().last; }

  /// Tells every listener about the change. `lastGameState` is only passed on; the stored last state comes
  /// from the channel's own history.
  static void Trigger(GameLoopState currentGameState, GameLoopState lastGameState, bool debugMode = false);

private:
  struct History {
    GameLoopState current = GameLoopState::PreGame;
    GameLoopState last = GameLoopState::PreGame;
  };
  /// Per world, like the listeners.
  static inline Engine::WorldLocal<History> _history;
};

}  // namespace Velkor::GameLoopSystem
