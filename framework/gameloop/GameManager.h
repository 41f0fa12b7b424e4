#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldInstance.h"
#include "framework/core/EngineSettings.h"
#include "framework/core/GameActionType.h"
#include "framework/core/GameLoopState.h"
#include "framework/core/StoreValue.h"

namespace Engine {
class FeedbackSequence;
}

namespace Velkor::GameLoopSystem {

class PauseManager;

/// The game loop of one play of a level: before the start, playing, won, lost. It guards the transitions,
/// broadcasts the matching action, plays the designer's feedbacks and restarts the level. Each load of the
/// scene brings a fresh manager in `PreGame`.
class GameManager : public Engine::Component {
public:
  static constexpr int ExecutionPriority = -1000;

  /// Designer-set: the pause manager on the same object.
  Engine::Ref<GameLoopSystem::PauseManager> pauseManager;
  /// Designer-set, optional: played after a win, a loss and the start.
  Engine::Ref<Engine::FeedbackSequence> winFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> loseFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> startGameFeedbacks;

  GameManager();
  ~GameManager() override;

  /// The manager created last, or null.
  static GameManager* Instance() { return _instance.Get(); }

  Core::StoreValue<GameLoopState>& CurrentGameLoopState() { return _currentGameLoopState; }
  const Core::StoreValue<GameLoopState>& CurrentGameLoopState() const { return _currentGameLoopState; }
  GameLoopSystem::PauseManager* PauseManager() const { return pauseManager.Get(); }

  /// `PreGame` to `InGame`; refused in every other state.
  virtual void StartGame();
  /// `InGame` to `Lose`, unpausing first when paused (broadcasting `UnPause`); refused in every other state.
  virtual void LoseGame();
  /// `InGame` to `Win`, unpausing as a loss does; refused in every other state.
  virtual void WinGame();
  /// In any state: unpauses, starts reloading the active scene and broadcasts `ReloadGame`.
  virtual void RestartGame();

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  /// Called after every change of the loop state, once its subscribers have run; a hook for derived managers.
  virtual void OnCurrentGameLoopStateChanged(GameLoopState) {}

  void OnCreate() override;
  /// The debug shortcuts: with left Shift held, R restarts, S starts, W wins, L loses and K adds a star.
  void OnFrame() override;

private:
  void AddDebugStar();
  /// Sets the state, broadcasts `action` and then plays `feedbacks`.
  void Transition(GameLoopState state, Core::GameActionType action,
                  const Engine::Ref<Engine::FeedbackSequence>& feedbacks);

  static inline Engine::WorldInstance<GameManager> _instance;
  Core::StoreValue<GameLoopState> _currentGameLoopState;
  /// Taken from the engine manager on creation.
  const Core::VelkorSettings* _settings = &Core::DefaultSettings();
};

}  // namespace Velkor::GameLoopSystem
