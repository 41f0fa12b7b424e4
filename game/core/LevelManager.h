#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldInstance.h"
#include "framework/core/IGameActionEventListener.h"

namespace Ravlin::Core {

class Character;

/// The match manager of one level: it hears the start, win and lose actions and switches every character's
/// game on or off, and it is the single door through which the level declares the match won or lost, once.
class LevelManager final : public Engine::Component, public Velkor::Core::IGameActionEventListener {
public:
  static constexpr int ExecutionPriority = -110;

  /// Every racing character of the level, the player's included.
  std::vector<Engine::Ref<Character>> allCharacters;

  void Fields(Engine::FieldVisitor& visitor) override;

  /// The manager created last, or null once it is destroyed.
  static LevelManager* Instance() { return _instance.Get(); }

  /// Asks the game manager to win, unless the match was decided already.
  void WinGame();
  /// Asks the game manager to lose, unless the match was decided already.
  void LoseGame();
  /// True once the game manager has accepted a win or a loss asked through this manager.
  bool IsGameCompleted() const { return _gameCompleted; }

  void OnActionTriggered(Velkor::Core::GameActionType gameActionType) override;

protected:
  void OnCreate() override;
  void OnEnabled() override;
  void OnDisabled() override;

private:
  template <class Transition>
  void Complete(Transition transition);

  static inline Engine::WorldInstance<LevelManager> _instance;
  bool _gameCompleted = false;
};

}  // namespace Ravlin::Core
