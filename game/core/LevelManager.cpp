/*
 * Passes the level's win and loss requests on to the game manager until one is accepted, and
 * switches the characters' game on or off when a start, win or lose action arrives. Requests go
 * out through Complete; actions come in through OnActionTriggered, which is registered only while
 * the component is enabled. The two paths share no state.
 */
#include "game/core/LevelManager.h"

#include "engine/world/World.h"
#include "framework/core/GameActionEvent.h"
#include "framework/gameloop/GameManager.h"
#include "game/core/Character.h"

namespace Ravlin::Core {

using Velkor::Core::GameActionType;
using Velkor::GameLoopSystem::GameLoopState;
using Velkor::GameLoopSystem::GameManager;

void LevelManager::Fields(Engine::FieldVisitor& visitor) { visitor("allCharacters", allCharacters); }

void LevelManager::OnCreate() { _instance = this; }

void LevelManager::OnEnabled() { Velkor::Core::GameActionEvent::AddListener(this); }

void LevelManager::OnDisabled() { Velkor::Core::GameActionEvent::RemoveListener(this); }

template <class Transition>
void LevelManager::Complete(Transition transition) {
  GameManager* game = GameManager::Instance();
  if (_gameCompleted || game == nullptr) return;
  // The transition's own result is not used, so the state is read before and after the call, and a
  // change between the two means accepted.
  const GameLoopState before = game->CurrentGameLoopState().Value();
  (game->*transition)();
  // Only an accepted end counts: a refused one (before the start) must leave the match open, or the level
  // could never be won or lost.
  _gameCompleted = game->CurrentGameLoopState().Value() != before;
}

void LevelManager::WinGame() { Complete(&GameManager::WinGame); }

void LevelManager::LoseGame() { Complete(&GameManager::LoseGame); }

void LevelManager::OnActionTriggered(GameActionType gameActionType) {
  const bool start = gameActionType == GameActionType::StartGame;
  // Other actions leave here, so below this line "not start" means a win or a loss, which are
  // handled alike.
  if (!start && gameActionType != GameActionType::WinGame && gameActionType != GameActionType::LoseGame) return;
  World().Log().Info(start ? "Start Game " : "End Game ");
  for (const Engine::Ref<Character>& character : allCharacters) {
    if (!character) continue;
    if (start) {
      character->StartGame();
    } else {
      character->EndGame();
    }
  }
}

}  // namespace Ravlin::Core
