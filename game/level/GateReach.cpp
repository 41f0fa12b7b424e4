/*
 * Works backwards from a gate's result: it records which numbers step to which, then spreads out
 * from the result breadth first and returns the lowest number left unmarked.
 */
#include "game/level/GateReach.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Ravlin::LevelSystem::GateReach {

std::optional<int> FirstNumberThatMisses(int result, std::span<const int> values, NumberSystem::NumberRange range) {
  // An empty range has no number that could miss; past this line `index` yields at least one slot.
  if (range.y < range.x) return std::nullopt;
  const auto index = [&range](int number) { return static_cast<std::size_t>(number - range.x); };
  const std::size_t numbers = index(range.y) + 1;
  // Nobody can carry such a result, so the lowest number already misses, and `index(result)` below
  // stays within the tables.
  if (result < range.x || result > range.y) return range.x;
  // Backwards from the result: which numbers a token takes to one already known to lead there.
  std::vector<std::vector<int>> comesFrom(numbers);
  for (int number = range.x; number <= range.y; ++number) {
    for (const int value : values) {
      // In a range of 0 to 99, 95 with a token of 10 becomes 99, so 95 is filed under 99.
      comesFrom[index(std::clamp(number + value, range.x, range.y))].push_back(number);
    }
  }
  std::vector<bool> leads(numbers, false);
  std::vector<int> queue{result};
  leads[index(result)] = true;
  for (std::size_t next = 0; next < queue.size(); ++next) {
    for (const int number : comesFrom[index(queue[next])]) {
      if (leads[index(number)]) continue;
      leads[index(number)] = true;
      queue.push_back(number);
    }
  }
  for (int number = range.x; number <= range.y; ++number) {
    if (!leads[index(number)]) return number;
  }
  return std::nullopt;
}

}  // namespace Ravlin::LevelSystem::GateReach
