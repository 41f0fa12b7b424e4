/*
 * Brings the framework up and keeps it alive across scene loads: creation claims the world's
 * instance, then prepares settings, run counter, savers and set-up modules in that order. After
 * that, notifications drive it: focus loss and quit lead to `SaveAll()`, a loaded scene to a
 * broadcast. `ResetAllGameData()` wipes the storage and runs the same preparation steps again, so
 * each of them has to bear being repeated.
 */
#include "framework/core/VelkorManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/world/World.h"
#include "framework/core/GameActionEvent.h"
#include "framework/core/ISceneReloader.h"

namespace Velkor::Core {

namespace {
constexpr int TargetFrameRate = 60;
constexpr const char* SettingsAssetName = "Settings";
}  // namespace

void VelkorManager::OnCreate() {
  if (!SetupSingleton()) return;
  World().Time().SetTargetFrameRate(TargetFrameRate);
  GameActionEvent::ResetEvent();
  SetupSettings();
  SetupGameStatus();
  SetupSaves();
  SetupSetups();
}

bool VelkorManager::SetupSingleton() {
  // A second manager destroys its own object and returns false, which ends `OnCreate()` before the
  // modules are touched; the first one stays the instance.
  if (_instance && _instance.Get() != this) {
    World().Destroy(Object());
    return false;
  }
  _instance = this;
  World().KeepAcrossLoads(Object());
  return true;
}

void VelkorManager::SetupSettings() {
  // An asset already held is kept, so a data reset does not load it again.
  if (_settings != nullptr) return;
  _settings = World().Assets().Load<VelkorSettings>(SettingsAssetName);
  if (_settings == nullptr) World().Log().Error("No Settings found in Resources Folder!");
}

// The new counter reads the store afresh, and a pointer taken from `GameStatus()` before a reset
// is no longer valid.
void VelkorManager::SetupGameStatus() { _gameStatus = std::make_unique<Core::GameStatus>(World().Store()); }

void VelkorManager::SetupSaves() {
  _saves.clear();
  for (ISave* save : GetAllInChildren<ISave>(false)) _saves.emplace_back(save);
}

void VelkorManager::SetupSetups() {
  _setups.clear();
  for (ISetup* setup : GetAllInChildren<ISetup>(true)) _setups.emplace_back(setup);
  // Each module on its own guard: one failing set-up leaves the others set up.
  for (const Engine::Ref<ISetup>& setup : _setups) {
    if (!setup) continue;
    // `ISetup` is unrelated to `Component`, so this casts across to the module's component side
    // and gives null for a module that has none.
    World().Guard().Run(dynamic_cast<Engine::Component*>(setup.Get()), "Setup", [&] { setup->Setup(*this); });
  }
}

VelkorSettings* VelkorManager::GetSettings() {
  if (_settings == nullptr) SetupSettings();
  return _settings;
}

void VelkorManager::SaveAll() {
  for (const Engine::Ref<ISave>& save : _saves) {
    if (!save) continue;
    World().Guard().Run(dynamic_cast<Engine::Component*>(save.Get()), "Save", [&] { save->Save(); });
  }
  GameActionEvent::Trigger(GameActionType::Save, true);
}

bool VelkorManager::OpenPrivacyPolicy() {
  VelkorSettings* settings = GetSettings();
  if (settings == nullptr) return false;
  if (!World().Application().OpenUrl(settings->PrivacyPolicy())) return false;
  World().Log().Info("Opened the privacy policy: " + settings->PrivacyPolicy());
  return true;
}

void VelkorManager::ResetAllGameData() {
  // Wiped before the set-up steps, because they read the store: the run counter then starts again
  // from 0.
  World().Preferences().DeleteAll();
  World().Store().DeleteAll();
  SetupSettings();
  SetupGameStatus();
  SetupSaves();
  SetupSetups();
  World().Log().Info("All preferences and save files are <color=yellow>Deleted</color>");
  ISceneReloader* loader = ISceneReloader::Instance();
  if (loader == nullptr) {
    World().Log().Error("VelkorManager on " + Object().Name() +
                        ": no SceneLoader is set up below the manager, so the scene is not reloaded");
    return;
  }
  loader->ReloadActiveScene();
}

void VelkorManager::OnEnabled() {
  // A manager that gave way must not subscribe, or one loaded scene would be broadcast twice.
  if (_instance.Get() != this) return;
  World().SceneManager().SceneLoaded.Subscribe(this, &VelkorManager::OnSceneLoaded);
}

void VelkorManager::OnDisabled() {
  World().SceneManager().SceneLoaded.Unsubscribe(this, &VelkorManager::OnSceneLoaded);
}

void VelkorManager::OnFocusChanged(bool hasFocus) {
  if (!hasFocus && saveOnLoseFocus) SaveAll();
}

void VelkorManager::OnQuit() {
  // Null on a manager that gave way, as its `OnCreate()` stopped before the counter was made.
  if (_gameStatus) _gameStatus->QuitGame();
  SaveAll();
}

void VelkorManager::OnSceneLoaded(Engine::Scene&) { GameActionEvent::Trigger(GameActionType::SceneLoaded, true); }

}  // namespace Velkor::Core
