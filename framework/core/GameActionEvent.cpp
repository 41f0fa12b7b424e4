/*
 * Records the action, walks the listeners, then logs, so an exception from a listener leaves the
 * history updated but no log line.
 */
#include "framework/core/GameActionEvent.h"

#include "framework/core/BroadcastLog.h"

namespace Velkor::Core {

void GameActionEvent::Trigger(GameActionType gameAction, bool debugMode) {
  History& history = _history.Get();
  // Shifted before the overwrite; sending one action twice makes both fields equal.
  history.last = history.current;
  history.current = gameAction;
  Walk("GameActionEvent", [gameAction](IGameActionEventListener& listener) { listener.OnActionTriggered(gameAction); });
  if (debugMode) BroadcastLog::Get().Info("Trigger new Action => <color=green>" + ToString(gameAction) + "</color>");
}

}  // namespace Velkor::Core
