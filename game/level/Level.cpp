/*
 * Follows the player along the stages: creation announces the first one, and an entry into a
 * different stage replaces the current one and raises the events.
 */
#include "game/level/Level.h"

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "game/level/Stage.h"

namespace Ravlin::LevelSystem {

void Level::Fields(Engine::FieldVisitor& visitor) { visitor("stages", stages); }

void Level::OnCreate() {
  _currentStageIndex = 0;
  if (stages.empty() || !stages.front()) {
    World().Log().Error("Level on " + Object().Name() + ": expected at least one stage, the first one set");
    return;
  }
  _currentStage = stages.front();
  OnCurrentStageChanged.Raise(*_currentStage);
  OnCurrentStageIndexChanged.Raise(0);
}

void Level::OnPlayerEnterStage(Stage& stage, Core::Character*) {
  if (_currentStage.Get() == &stage) return;
  _currentStage = &stage;
  OnCurrentStageChanged.Raise(stage);
  // The index counts changes instead of looking the stage up: with 3 stages it goes 0, 1, 2, and a
  // further change raises the stage event alone.
  if (_currentStageIndex + 1 >= GetAllStagesCount()) return;
  ++_currentStageIndex;
  OnCurrentStageIndexChanged.Raise(_currentStageIndex);
}

}  // namespace Ravlin::LevelSystem
