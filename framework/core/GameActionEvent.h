#pragma once

#include "framework/core/EventBase.h"
#include "framework/core/GameActionType.h"
#include "framework/core/IGameActionEventListener.h"

namespace Velkor::Core {

/// The engine-wide action channel: start, win, lose, reload, pause, scene loaded, save.
class GameActionEvent : public EventBase<IGameActionEventListener> {
public:
  /// The action broadcast last, and the one before it; both start as `None`.
  static GameActionType CurrentGameActionType() { return _history.Get().current; }
  static GameActionType LastGameActionType() { return _history.Get().last; }

  /// Tells every listener about `gameAction`, then logs it when `debugMode` is on. The bookkeeping is
  /// updated before any listener runs.
  static void Trigger(GameActionType gameAction, bool debugMode = true);

private:
  struct History {
    GameActionType current = GameActionType::None;
    GameActionType last = GameActionType::None;
  };
  /// Per world, like the listeners.
  static inline Engine::WorldLocal<History> _history;
};

}  // namespace Velkor::Core
