#pragma once

#include "engine/core/Component.h"
#include "framework/core/IGameActionEventListener.h"

namespace Velkor::GameLoopSystem {

/// Turns the game loop's actions into menu changes: the start opens "InGame" and closes "Start"; a loss, a
/// win and a pause open "Lose", "Win" and "Pause"; unpausing closes "Pause". Listens while enabled.
class GameLoopUI : public Engine::Component, public Core::IGameActionEventListener {
public:
  void OnActionTriggered(Core::GameActionType gameActionType) override;

protected:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace Velkor::GameLoopSystem
