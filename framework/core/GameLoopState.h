#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/EnumText.h"

namespace Velkor::GameLoopSystem {

/// The states of the game loop.
enum class GameLoopState : std::int32_t {
  PreGame = 0,
  InGame = 1,
  Win = 2,
  Lose = 3,
};

}  // namespace Velkor::GameLoopSystem

template <>
struct Engine::EnumNames<Velkor::GameLoopSystem::GameLoopState> {
  static constexpr std::array<std::string_view, 4> names{"PreGame", "InGame", "Win", "Lose"};
};

namespace Velkor::GameLoopSystem {

/// The enumerator's name ("InGame"); a value outside the enumeration gives its number.
inline std::string ToString(GameLoopState state) { return Core::EnumText(state); }

/// True once the match is won or lost: final for its game manager.
constexpr bool IsDecided(GameLoopState state) { return state == GameLoopState::Win || state == GameLoopState::Lose; }

}  // namespace Velkor::GameLoopSystem
