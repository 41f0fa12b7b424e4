/*
 * Turns saved progress into one built level, trying the other numbers in ascending order when the
 * wanted one fails. OnCreate drives this: LevelNumberOf picks the number, and TryBuild hands its
 * file name to the subclass's BuildFile and keeps the result for the accessors.
 */
#include "game/level/LevelLoader.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/world/World.h"
#include "framework/progression/LevelsManager.h"
#include "game/core/LevelManager.h"
#include "game/level/Level.h"
#include "game/numbers/CharacterNumberController.h"

namespace Ravlin::LevelSystem {

namespace {

using Velkor::LevelsSystem::LevelsManager;

std::string FileName(int number) { return "Level" + std::to_string(number); }

/// The current level index and the number of shipped levels, from the levels manager or, before it is set
/// up, from the store.
std::pair<int, int> CurrentIndexAndCount(Engine::World& world) {
  if (const LevelsManager* levels = LevelsManager::Instance()) {
    return {levels->CurrentLevelIndex(), levels->levelsCount};
  }
  return {LevelsManager::StoredCurrentLevelIndex(world.Store()), LevelsManager::DefaultLevelsCount};
}

}  // namespace

void LevelLoader::Fields(Engine::FieldVisitor& visitor) {
  visitor("match", match);
  visitor("joystick", joystick);
  visitor("folder", folder);
}

int LevelLoader::LevelNumberOf(int index, int count) {
  if (count < 1) count = 1;
  if (index < 1) return 1;
  // Going zero-based for the remainder keeps the result in 1 to count: with 5 levels, index 5
  // gives 4 % 5 + 1 = 5 and index 6 gives 5 % 5 + 1 = 1.
  return (index - 1) % count + 1;
}

void LevelLoader::OnCreate() {
  const auto [index, rawCount] = CurrentIndexAndCount(World());
  // Clamped as in LevelNumberOf, so wanted lies inside the range the loop walks and the last error
  // line names.
  const int count = rawCount < 1 ? 1 : rawCount;
  const int wanted = LevelNumberOf(index, count);
  if (TryBuild(wanted)) return;
  const std::string place = "LevelLoader on " + Object().Name() + ": ";
  for (int number = 1; number <= count; ++number) {
    // The wanted level has already failed, so it is not built a second time.
    if (number == wanted || !TryBuild(number)) continue;
    World().Log().Error(place + FileName(wanted) + " of " + folder + " did not load; playing " + FileName(number) +
                        " instead");
    return;
  }
  World().Log().Error(place + "none of the levels " + FileName(1) + " to " + FileName(count) + " of " + folder +
                      " loads; there is nothing to play");
}

bool LevelLoader::TryBuild(int number) {
  const std::optional<Built> built = BuildFile(FileName(number));
  // Returning before the assignments keeps level, player and number describing the same build.
  if (!built) return false;
  _level = built->level;
  _player = built->player;
  _levelNumber = number;
  return true;
}

}  // namespace Ravlin::LevelSystem
