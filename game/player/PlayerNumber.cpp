/*
 * Passes a win on to the level manager, if there is one.
 */
#include "game/player/PlayerNumber.h"

#include "game/core/LevelManager.h"

namespace Ravlin::Player {

void PlayerNumber::Win() {
  if (Core::LevelManager* level = Core::LevelManager::Instance()) level->WinGame();
}

}  // namespace Ravlin::Player
