#pragma once

#include "game/level/LevelLoader.h"

namespace Ravlin {

/// The level loader of the game's scenes: builds the level the player has reached from its level file, with the
/// stages, tokens, bridges, gates, the player and the rivals it describes (see `LevelFile`). Scene files name it
/// "LevelLoader".
class LevelFileLoader final : public LevelSystem::LevelLoader {
protected:
  std::optional<Built> BuildFile(const std::string& name) override;
};

}  // namespace Ravlin
