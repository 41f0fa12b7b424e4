/*
 * Finds the shortest run of token values by a breadth-first search over the clamped numbers, in
 * fixed arrays indexed by a number's distance from the low bound.
 */
#include "game/player/NumberPlan.h"

#include <algorithm>

namespace Ravlin::Player {

void NumberPlan::Offer(int value) {
  if (_count == MaximumValues) return;
  if (std::find(_values.begin(), _values.begin() + static_cast<std::ptrdiff_t>(_count), value) !=
      _values.begin() + static_cast<std::ptrdiff_t>(_count)) {
    return;
  }
  _values[_count++] = value;
}

int NumberPlan::Clamp(int number) const {
  // Bounds 1 and 999 give 1 to 256, so indices stay within the arrays; the outer max keeps the
  // clamp valid when the high bound lies below the low one.
  const int highest = std::min(_highest, _lowest + MaximumRange - 1);
  return std::clamp(number, _lowest, std::max(_lowest, highest));
}

std::optional<NumberPlan::Way> NumberPlan::WayTo(int from, int to) const {
  from = Clamp(from);
  if (from == to || Clamp(to) != to) return std::nullopt;
  // Breadth first over the numbers, remembering for each the value that began the way to it.
  constexpr int Unseen = -1;
  std::array<int, MaximumRange> firstIndex;
  firstIndex.fill(Unseen);
  std::array<int, MaximumRange> tokens{};
  std::array<int, MaximumRange> queue{};
  std::size_t head = 0;
  std::size_t tail = 0;
  queue[tail++] = from;
  // Not the index of a value, only a mark that the start is already seen.
  firstIndex[static_cast<std::size_t>(from - _lowest)] = static_cast<int>(MaximumValues);
  while (head < tail) {
    const int number = queue[head++];
    const int began = firstIndex[static_cast<std::size_t>(number - _lowest)];
    for (std::size_t i = 0; i < _count; ++i) {
      const int next = Clamp(number + _values[i]);
      auto& seen = firstIndex[static_cast<std::size_t>(next - _lowest)];
      if (seen != Unseen) continue;
      // With bounds 1 to 10 and values 3 and 5, the way from 1 to 9 goes through 4, so 9 inherits
      // 3 as its first value and counts 2 tokens.
      seen = number == from ? static_cast<int>(i) : began;
      tokens[static_cast<std::size_t>(next - _lowest)] = tokens[static_cast<std::size_t>(number - _lowest)] + 1;
      if (next == to)
        return Way{_values[static_cast<std::size_t>(seen)], tokens[static_cast<std::size_t>(next - _lowest)]};
      queue[tail++] = next;
    }
  }
  return std::nullopt;
}

}  // namespace Ravlin::Player
