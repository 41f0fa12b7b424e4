#pragma once

#include "framework/core/EventBase.h"
#include "framework/core/GameActionType.h"
#include "framework/core/IGameActionEventListener.h"

namespace Velkor::Core {

/// The engine-wide action channel: start, win, lose, reload, pause, scene loaded, save.
class GameActionEvent : public EventBase<IGameActionEventListener> {
public:
  /// The action broadcast last, and the one before it; both start as `None`.
  static GameActionType CurrentGameActionType() { return _currentGameActionType; }
  static GameActionType LastGameActionType() { return _lastGameActionType; }

  /// Tells every listener about `gameAction`, then logs it when `debugMode` is on. The bookkeeping is
  /// updated before any listener runs.
  static void Trigger(GameActionType gameAction, bool debugMode = true);

private:
  static inline GameActionType _currentGameActionType = GameActionType::None;
  static inline GameActionType _lastGameActionType = GameActionType::None;
};

}  // namespace Velkor::Core
