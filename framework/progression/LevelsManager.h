#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldInstance.h"
#include "engine/events/Event.h"
#include "framework/core/IGameActionEventListener.h"
#include "framework/core/ISetup.h"

namespace Engine {
class KeyValueStore;
}

namespace Velkor::LevelsSystem {

/// The level counter: the current level index, which cycles through `levelsCount` levels in the `Levels` mode,
/// and the continues index, which counts every won level and is the number shown to the player. Both advance
/// on every win and are written together, in one commit. It also holds the stars of the current level, in memory only
/// and cleared on every scene load.
class LevelsManager : public Engine::Component, public Core::ISetup, public Core::IGameActionEventListener {
public:
  enum class LevelsType : std::int32_t { Endless = 0, Levels = 1 };
  static constexpr std::int32_t DefaultLevelsCount = 10;

  /// Designer-set: whether the current level index cycles.
  LevelsType levelsType = LevelsType::Levels;
  /// Designer-set: the number of distinct levels in the `Levels` mode.
  std::int32_t levelsCount = DefaultLevelsCount;
  /// Designer-set: the upper limit of the stars.
  std::int32_t maxStarsCount = 3;

  /// Raised with the stored star count whenever the stars are set to another value than they hold.
  Engine::Event<std::int32_t> OnCurrentStarsChanged;

  /// The manager set up last, or null.
  static LevelsManager* Instance() { return _instance.Get(); }

  /// The current level index as the store holds it (1 when it holds none), unchecked: what `Setup` loads.
  static std::int32_t StoredCurrentLevelIndex(Engine::KeyValueStore& store);
  /// Puts both indexes at `index` in the store, for a levels manager set up afterwards: a run that starts at a
  /// chosen level, as if the player had reached it.
  static void StoreLevelIndexes(Engine::KeyValueStore& store, std::int32_t index);

  /// Loads both indexes; the stars are left as they are.
  void Setup(Core::VelkorManager& engine) override;
  Engine::SceneObject& ModuleObject() override { return Object(); }
  /// `WinGame` advances both indexes and writes them; `SceneLoaded` clears the stars; every other action,
  /// a lost level included, is ignored.
  void OnActionTriggered(Core::GameActionType gameActionType) override;

  /// Adds stars, limited to 0 up to `maxStarsCount`.
  void AddStar(std::int32_t amount = 1);

  std::int32_t CurrentLevelIndex() const { return _currentLevelIndex; }
  /// One more than the current index, without the cycling.
  std::int32_t NextLevelIndex() const;
  std::int32_t CurrentContinuesLevelIndex() const { return _currentContinuesLevelIndex; }
  std::int32_t NextContinuesLevelIndex() const;
  std::int32_t CurrentStars() const { return _currentStars; }

  void Fields(Engine::FieldVisitor& visitor) override;

private:
  static constexpr std::string_view CurrentLevelIndexStoreKey = "CurrentLevelIndexStoreKey";
  static constexpr std::string_view CurrentContinuesLevelIndexStoreKey = "CurrentContinuesLevelIndexStoreKey";

  /// Nothing happens when `value` (before limiting) equals the stored count; otherwise it is limited, stored
  /// and announced.
  void SetCurrentStars(std::int32_t value);
  void WinCurrentLevel();
  void Save();

  static inline Engine::WorldInstance<LevelsManager> _instance;
  std::int32_t _currentLevelIndex = 1;
  std::int32_t _currentContinuesLevelIndex = 1;
  std::int32_t _currentStars = 0;
};

}  // namespace Velkor::LevelsSystem

template <>
struct Engine::EnumNames<Velkor::LevelsSystem::LevelsManager::LevelsType> {
  static constexpr std::array<std::string_view, 2> names{"Endless", "Levels"};
};
