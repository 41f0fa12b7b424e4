/*
 * Stops and resumes game time through the time scale, with `_isPaused` turning repeated calls into
 * no-ops. Both directions set the flag, broadcast and only then change the scale, so action
 * listeners see the new flag while the old scale still applies. Losing focus goes through
 * `Pause()` too, but only while the game is in play.
 */
#include "framework/gameloop/PauseManager.h"

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "framework/core/EngineSettings.h"
#include "framework/core/GameActionEvent.h"
#include "framework/core/VelkorSettings.h"
#include "framework/core/VelkorTimeManager.h"
#include "framework/gameloop/GameManager.h"

namespace Velkor::GameLoopSystem {

void PauseManager::OnCreate() { _settings = &Core::EngineSettingsOrDefaults(); }

void PauseManager::Pause() {
  if (_isPaused.Value()) return;
  // With no game manager assigned this check is skipped and the pause goes ahead, whereas
  // `OnFocusChanged()` refuses without one.
  if (gameManager && IsDecided(gameManager->CurrentGameLoopState().Value())) {
    World().Log().Info("Can't Pause, the match is decided");
    return;
  }
  _isPaused.SetValue(true);
  Core::GameActionEvent::Trigger(Core::GameActionType::Pause, _settings->DebugMode());
  SetTimeScale(0.0f);
}

void PauseManager::UnPause() {
  if (!_isPaused.Value()) return;
  _isPaused.SetValue(false);
  Core::GameActionEvent::Trigger(Core::GameActionType::UnPause, _settings->DebugMode());
  // The scale from before the pause is not remembered: a game slowed to 0.5 resumes at 1.
  SetTimeScale(1.0f);
}

void PauseManager::SetTimeScale(float scale) {
  if (Core::VelkorTimeManager* time = Core::VelkorTimeManager::Instance()) {
    time->SetTimeScale(scale);
  } else {
    // Without the framework's time module (a scene run on its own) the world's clock is set directly.
    World().Time().SetTimeScale(scale);
  }
}

void PauseManager::OnFocusChanged(bool hasFocus) {
  if (hasFocus || !_settings->PauseOnLoseFocus()) return;
  if (!gameManager) {
    World().Log().Error("PauseManager on " + Object().Name() +
                        ": no gameManager assigned; losing focus cannot tell whether the game is in play");
    return;
  }
  if (gameManager->CurrentGameLoopState().Value() == GameLoopState::InGame) Pause();
}

void PauseManager::Fields(Engine::FieldVisitor& visitor) { visitor("gameManager", gameManager); }

}  // namespace Velkor::GameLoopSystem
