#include "framework/gameloop/GameManager.h"

#include "engine/core/SceneObject.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/save/SaveTransaction.h"
#include "engine/world/World.h"
#include "framework/core/EngineSettings.h"
#include "framework/core/GameActionEvent.h"
#include "framework/core/VelkorSettings.h"
#include "framework/gameloop/PauseManager.h"
#include "framework/progression/LevelsManager.h"
#include "framework/scene/SceneLoader.h"

namespace Velkor::GameLoopSystem {

GameManager::GameManager()
    : _currentGameLoopState(GameLoopState::PreGame,
                            [this](GameLoopState state) { OnCurrentGameLoopStateChanged(state); }) {}

GameManager::~GameManager() = default;

void GameManager::OnCreate() {
  _instance = this;
  _settings = &Core::EngineSettingsOrDefaults();
}

void GameManager::StartGame() {
  if (_currentGameLoopState.Value() != GameLoopState::PreGame) {
    World().Log().Info("Can't Start Game, already started");
    return;
  }
  Transition(GameLoopState::InGame, Core::GameActionType::StartGame, startGameFeedbacks);
}

void GameManager::LoseGame() {
  if (_currentGameLoopState.Value() != GameLoopState::InGame) {
    World().Log().Info("Can't Lose Game, not in Game State");
    return;
  }
  Transition(GameLoopState::Lose, Core::GameActionType::LoseGame, loseFeedbacks);
}

void GameManager::WinGame() {
  if (_currentGameLoopState.Value() != GameLoopState::InGame) {
    World().Log().Info("Can't Win Game, not in Game State");
    return;
  }
  Transition(GameLoopState::Win, Core::GameActionType::WinGame, winFeedbacks);
}

void GameManager::Transition(GameLoopState state, Core::GameActionType action,
                             const Engine::Ref<Engine::FeedbackSequence>& feedbacks) {
  _currentGameLoopState.SetValue(state);
  // A decided match ends the pause: its menu gives way to the win or lose menu, and the finish plays on game time.
  if (IsDecided(state) && pauseManager) pauseManager->UnPause();
  {
    // What the listeners save is one: a win's level indexes and the money it pays reach the file together.
    Engine::SaveTransaction together(World().Store());
    // Listeners (menus, level counter, match manager) have reacted before the feedback starts.
    Core::GameActionEvent::Trigger(action, _settings->DebugMode());
  }
  if (feedbacks) feedbacks->Play();
}

void GameManager::RestartGame() {
  if (pauseManager) {
    pauseManager->UnPause();
  } else {
    World().Log().Error("GameManager on " + Object().Name() + ": no pauseManager assigned; the restart cannot unpause");
  }
  SceneLoaderSystem::SceneLoader* loader = SceneLoaderSystem::SceneLoader::Instance();
  if (loader == nullptr) {
    // No reload is coming, so nothing is told one is: the scores would return to their start amounts mid-level.
    World().Log().Error("GameManager on " + Object().Name() +
                        ": no SceneLoader; the scene is not reloaded and ReloadGame is not broadcast");
    return;
  }
  loader->ReloadCurrentScene();
  Core::GameActionEvent::Trigger(Core::GameActionType::ReloadGame, _settings->DebugMode());
}

void GameManager::OnFrame() {
  const Engine::Input& input = World().Input();
  if (!_settings->UseDebugControl() || !input.GetKey(Engine::Key::LeftShift)) return;
  if (input.GetKeyDown(Engine::Key::R)) RestartGame();
  if (input.GetKeyDown(Engine::Key::S)) StartGame();
  if (input.GetKeyDown(Engine::Key::W)) WinGame();
  if (input.GetKeyDown(Engine::Key::L)) LoseGame();
  if (input.GetKeyDown(Engine::Key::K)) AddDebugStar();
}

void GameManager::AddDebugStar() {
  LevelsSystem::LevelsManager* levels = LevelsSystem::LevelsManager::Instance();
  if (levels == nullptr) {
    World().Log().Error("GameManager on " + Object().Name() + ": no LevelsManager is set up; K adds no star");
    return;
  }
  levels->AddStar();
}

void GameManager::Fields(Engine::FieldVisitor& visitor) {
  visitor("pauseManager", pauseManager);
  visitor("winFeedbacks", winFeedbacks);
  visitor("loseFeedbacks", loseFeedbacks);
  visitor("startGameFeedbacks", startGameFeedbacks);
}

}  // namespace Velkor::GameLoopSystem
