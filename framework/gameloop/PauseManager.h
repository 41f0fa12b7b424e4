#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/core/EngineSettings.h"
#include "framework/core/StoreValueSimple.h"

namespace Velkor::GameLoopSystem {

class GameManager;

/// Pauses the game by stopping game time, also when the application loses focus during play.
/// Pausing does not change the loop state.
class PauseManager : public Engine::Component {
public:
  /// Designer-set: the game manager on the same object, consulted on focus loss.
  Engine::Ref<GameManager> gameManager;

  const Core::StoreValueSimple<bool>& IsPaused() const { return _isPaused; }
  Core::StoreValueSimple<bool>& IsPaused() { return _isPaused; }

  /// Broadcasts `Pause` and sets the time scale to 0; nothing when already paused, and refused with an information
  /// line once the match is decided (a decided match unpauses, so its win or lose menu is the one on top).
  void Pause();
  /// Broadcasts `UnPause` and sets the time scale to 1; nothing when not paused.
  void UnPause();

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnCreate() override;
  /// Losing focus during play pauses; regaining it never unpauses.
  void OnFocusChanged(bool hasFocus) override;

private:
  void SetTimeScale(float scale);

  Core::StoreValueSimple<bool> _isPaused{false};
  /// Taken from the engine manager on creation.
  const Core::VelkorSettings* _settings = &Core::DefaultSettings();
};

}  // namespace Velkor::GameLoopSystem
