#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldInstance.h"
#include "framework/core/GameStatus.h"
#include "framework/core/ISave.h"
#include "framework/core/ISetup.h"
#include "framework/core/VelkorSettings.h"

namespace Engine {
class Scene;
}  // namespace Engine

namespace Velkor::Core {

/// The root of the framework: one per run, kept across scene loads. On creation it sets up every module on
/// its object and below; it saves them on focus loss and quit and turns each loaded scene into a
/// `SceneLoaded` action.
class VelkorManager final : public Engine::Component {
public:
  static constexpr int ExecutionPriority = -1200;

  static VelkorManager* Instance() { return _instance.Get(); }

  /// Losing the application focus saves all modules.
  bool saveOnLoseFocus = true;

  /// Assigns the settings asset before creation; without one it is loaded by the name "Settings".
  void SetSettings(VelkorSettings* settings) { _settings = settings; }
  /// The settings asset, loading it first when none is held; null (after an error line) when there is none.
  VelkorSettings* GetSettings();
  /// The run counter; null only on a manager that gave way to an earlier one.
  Core::GameStatus* GameStatus() const { return _gameStatus.get(); }

  /// Saves every collected module, then broadcasts `Save` (always logged).
  void SaveAll();
  /// Opens the settings' privacy-policy address in the system's browser; false (after an error line) when there are
  /// no settings or the system did not open it.
  bool OpenPrivacyPolicy();
  /// Wipes every persisted value, sets every module up again from defaults and reloads the scene.
  void ResetAllGameData();

  void Fields(Engine::FieldVisitor& visitor) override {
    visitor("saveOnLoseFocus", saveOnLoseFocus);
    visitor("settings", _settings);
  }

protected:
  void OnCreate() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFocusChanged(bool hasFocus) override;
  void OnQuit() override;

private:
  bool SetupSingleton();
  void SetupSettings();
  void SetupGameStatus();
  void SetupSaves();
  void SetupSetups();
  /// Every loaded scene becomes a `SceneLoaded` action, whatever the scene.
  void OnSceneLoaded(Engine::Scene& scene);

  static inline Engine::WorldInstance<VelkorManager> _instance;

  VelkorSettings* _settings = nullptr;
  std::unique_ptr<Core::GameStatus> _gameStatus;
  std::vector<Engine::Ref<ISetup>> _setups;
  std::vector<Engine::Ref<ISave>> _saves;
};

}  // namespace Velkor::Core
