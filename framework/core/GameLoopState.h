#pragma once

#include <cstdint>
#include <string>

namespace Velkor::GameLoopSystem {

/// The states of the game loop.
enum class GameLoopState : std::int32_t {
  PreGame = 0,
  InGame = 1,
  Win = 2,
  Lose = 3,
};

/// The enumerator's name ("InGame"); a value outside the enumeration gives its number.
std::string ToString(GameLoopState state);

}  // namespace Velkor::GameLoopSystem
