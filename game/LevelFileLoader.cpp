/*
 * Hands LevelFile the scene's joystick, match manager, sounds and the loader's own transform as
 * parent, then cuts its result down to the level and the player's number controller.
 */
#include "game/LevelFileLoader.h"

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "game/LevelFile.h"

namespace Ravlin {

std::optional<LevelFileLoader::Built> LevelFileLoader::BuildFile(const std::string& name) {
  LevelContext context{joystick, match.Get(), &GetTransform()};
  context.sounds = Core::GameSounds::Load(World().Assets());
  const std::optional<BuiltLevel> built = LevelFile::Build(World(), folder, name, context);
  if (!built) return std::nullopt;
  return Built{built->level, built->player.number};
}

}  // namespace Ravlin
