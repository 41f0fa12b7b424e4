/*
 * Fetches one level number from the levels manager on enabling and writes it out as text. `type`
 * picks the getter, and the number appears as the manager returns it, with nothing added. Without
 * a manager, or with an unknown type, the text stays as it was.
 */
#include "framework/progression/CurrentLevelDisplay.h"

#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "framework/core/EnumText.h"
#include "framework/progression/LevelsManager.h"

namespace Velkor::LevelsSystem {

namespace {

std::optional<std::int32_t> LevelNumber(const LevelsManager& levels, CurrentLevelDisplay::CurrentLevelType type) {
  switch (type) {
    case CurrentLevelDisplay::CurrentLevelType::CurrentLevel:
      return levels.CurrentLevelIndex();
    case CurrentLevelDisplay::CurrentLevelType::NextLevel:
      return levels.NextLevelIndex();
    case CurrentLevelDisplay::CurrentLevelType::CurrentContinuesLevel:
      return levels.CurrentContinuesLevelIndex();
    case CurrentLevelDisplay::CurrentLevelType::NextContinuesLevel:
      return levels.NextContinuesLevelIndex();
  }
  // Reached by a value without a case, such as the unused 2; the empty result keeps the caller
  // from showing a made-up number.
  return std::nullopt;
}

}  // namespace

void CurrentLevelDisplay::OnEnabled() {
  BaseDisplay::OnEnabled();
  const LevelsManager* levels = LevelsManager::Instance();
  if (levels == nullptr) {
    World().Log().Error("CurrentLevelDisplay on " + Object().Name() +
                        ": no LevelsManager is set up; expected one below the engine manager");
    return;
  }
  if (std::optional<std::int32_t> number = LevelNumber(*levels, type)) UpdateText(std::to_string(*number));
}

// For `NextLevel` this gives "LevelDisplay => NextLevel".
std::string CurrentLevelDisplay::GetRenameName() const { return "LevelDisplay => " + Core::EnumText(type); }

void CurrentLevelDisplay::Fields(Engine::FieldVisitor& visitor) {
  BaseDisplay::Fields(visitor);
  visitor("levelType", type);
}

}  // namespace Velkor::LevelsSystem
