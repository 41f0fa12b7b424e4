#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Fields.h"

namespace Velkor::ScoreSystem {

/// Which value of a score a display shows.
enum class ScoreType : std::int32_t {
  CurrentScore = 0,
  BestScore = 1,
};

}  // namespace Velkor::ScoreSystem

template <>
struct Engine::EnumNames<Velkor::ScoreSystem::ScoreType> {
  static constexpr std::array<std::string_view, 2> names{"CurrentScore", "BestScore"};
};
