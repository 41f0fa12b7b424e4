/*
 * Maps a loop state to its name; a value that matches no case, such as 7, leaves the switch and
 * comes back as "7".
 */
#include "framework/core/GameLoopState.h"

namespace Velkor::GameLoopSystem {

std::string ToString(GameLoopState state) {
  switch (state) {
    case GameLoopState::PreGame:
      return "PreGame";
    case GameLoopState::InGame:
      return "InGame";
    case GameLoopState::Win:
      return "Win";
    case GameLoopState::Lose:
      return "Lose";
  }
  return std::to_string(static_cast<std::int32_t>(state));
}

}  // namespace Velkor::GameLoopSystem
