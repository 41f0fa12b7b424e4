#pragma once

#include <optional>
#include <span>

#include "game/numbers/NumberRange.h"

/// Whether a character can come to carry a gate's result by taking tokens of the given values, each as often
/// as it likes (tokens come back), its number kept within `range` on the way as the game keeps it.
namespace Ravlin::LevelSystem::GateReach {

/// The lowest number within `range` from which no run of tokens leads to `result`; nullopt when every number
/// does (the character may come to the gate's stage carrying any of them).
std::optional<int> FirstNumberThatMisses(int result, std::span<const int> values, NumberSystem::NumberRange range);

}  // namespace Ravlin::LevelSystem::GateReach
