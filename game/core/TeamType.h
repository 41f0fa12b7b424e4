#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Fields.h"

namespace Ravlin::Core {

/// The team a character, a token or a bridge step belongs to; `None` is a step nobody holds yet.
enum class TeamType : std::int32_t { None = 0, Player = 1, Team1 = 2, Team2 = 3 };

}  // namespace Ravlin::Core

template <>
struct Engine::EnumNames<Ravlin::Core::TeamType> {
  static constexpr std::array<std::string_view, 4> names{"None", "Player", "Team1", "Team2"};
};
