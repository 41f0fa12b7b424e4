/*
 * Keeps the level and star counts of a running game, driven by game actions. `Setup` loads both
 * indexes from the world's store and registers the manager as a listener; from then on each win
 * advances them in memory and writes them back as a pair. `StoreLevelIndexes` writes the same two
 * keys without touching a manager, so a manager picks the values up only at its next `Setup`.
 * Stars stay out of the store.
 */
#include "framework/progression/LevelsManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/save/KeyValueStore.h"
#include "engine/save/SaveTransaction.h"
#include "engine/world/World.h"
#include "framework/core/GameActionEvent.h"

namespace Velkor::LevelsSystem {

namespace {

/// `value` + `amount`, held at the ends of the 32-bit range: a damaged stored index never overflows.
std::int32_t SaturatingAdd(std::int32_t value, std::int64_t amount) {
  // The sum is made in 64 bits, where two 32-bit values cannot overflow: 2147483647 + 1 gives
  // 2147483648, which the clamp brings back to 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::int32_t LevelsManager::StoredCurrentLevelIndex(Engine::KeyValueStore& store) {
  return store.Load(CurrentLevelIndexStoreKey, std::int32_t{1});
}

void LevelsManager::StoreLevelIndexes(Engine::KeyValueStore& store, std::int32_t index) {
  Engine::SaveTransaction together(store);
  store.Save(CurrentLevelIndexStoreKey, index);
  store.Save(CurrentContinuesLevelIndexStoreKey, index);
}

void LevelsManager::Setup(Core::VelkorManager&) {
  _instance = this;
  Core::GameActionEvent::AddListener(this);
  Engine::KeyValueStore& store = World().Store();
  _currentLevelIndex = StoredCurrentLevelIndex(store);
  _currentContinuesLevelIndex = store.Load(CurrentContinuesLevelIndexStoreKey, std::int32_t{1});
  const std::string place = "LevelsManager on " + Object().Name() + ": ";
  // Only the `Levels` mode reads `levelsCount`, so `Endless` accepts any number. A bad value is
  // logged and set-up still completes.
  if (levelsType == LevelsType::Levels && levelsCount < 1) {
    World().Log().Error(place + "levelsCount is " + std::to_string(levelsCount) +
                        "; expected at least 1 (every win goes back to level 1)");
  }
  if (maxStarsCount < 0) {
    World().Log().Error(place + "maxStarsCount is " + std::to_string(maxStarsCount) + "; expected 0 or more");
  }
}

void LevelsManager::OnActionTriggered(Core::GameActionType gameActionType) {
  if (gameActionType == Core::GameActionType::WinGame) {
    WinCurrentLevel();
  } else if (gameActionType == Core::GameActionType::SceneLoaded) {
    SetCurrentStars(0);
  }
}

// With `levelsCount` 10, a win at index 9 leads to 10 and a win at 10 leads back to 1, while the
// continues index goes on from 10 to 11. A stored index beyond the count, such as 12, also returns
// to 1 here.
void LevelsManager::WinCurrentLevel() {
  const bool cycles = levelsType == LevelsType::Levels;
  // Compared before adding, so an index stored at the top of the range cycles instead of overflowing.
  if (cycles && _currentLevelIndex >= levelsCount) {
    _currentLevelIndex = 1;
  } else {
    _currentLevelIndex = SaturatingAdd(_currentLevelIndex, 1);
  }
  _currentContinuesLevelIndex = SaturatingAdd(_currentContinuesLevelIndex, 1);
  Save();
}

void LevelsManager::Save() {
  Engine::KeyValueStore& store = World().Store();
  // The pair is one: a failed or killed write leaves both as they were, never one of them advanced.
  Engine::SaveTransaction together(store);
  store.Save(CurrentLevelIndexStoreKey, _currentLevelIndex);
  store.Save(CurrentContinuesLevelIndexStoreKey, _currentContinuesLevelIndex);
}

std::int32_t LevelsManager::NextLevelIndex() const { return SaturatingAdd(_currentLevelIndex, 1); }

std::int32_t LevelsManager::NextContinuesLevelIndex() const { return SaturatingAdd(_currentContinuesLevelIndex, 1); }

void LevelsManager::AddStar(std::int32_t amount) { SetCurrentStars(SaturatingAdd(_currentStars, amount)); }

void LevelsManager::SetCurrentStars(std::int32_t value) {
  if (value == _currentStars) return;
  // With a limit of 3 and 2 stars held, adding 5 asks for 7, stores 3 and raises 3.
  _currentStars = value < 0 ? 0 : std::min(value, maxStarsCount);
  OnCurrentStarsChanged.Raise(_currentStars);
}

// The indexes and stars are not visited: they are running state, not designer settings.
void LevelsManager::Fields(Engine::FieldVisitor& visitor) {
  visitor("levelsType", levelsType);
  visitor("levelsCount", levelsCount);
  visitor("maxStarsCount", maxStarsCount);
}

}  // namespace Velkor::LevelsSystem
