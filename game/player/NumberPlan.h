#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace Ravlin::Player {

/// How to come to carry exactly a wanted number by taking tokens: the values on offer are gathered, then
/// `FirstValue` answers which one to take next on a shortest way there. Numbers stay within the carrier's
/// bounds on the way, as the carried number does. Allocates nothing.
class NumberPlan {
public:
  static constexpr std::size_t MaximumValues = 16;
  /// The widest range of numbers the plan searches; a wider one is searched only this far from its low end.
  static constexpr int MaximumRange = 256;

  NumberPlan(int lowest, int highest) : _lowest(lowest), _highest(highest) {}

  /// Offers a token value; repeats and values beyond `MaximumValues` distinct ones are ignored.
  void Offer(int value);
  void Clear() { _count = 0; }

  /// The value to take first to go from `from` to `to` in the fewest tokens; nullopt when `to` cannot be
  /// reached with the values on offer (or `from` is `to` already).
  std::optional<int> FirstValue(int from, int to) const;

private:
  int Clamp(int number) const;

  std::array<int, MaximumValues> _values{};
  std::size_t _count = 0;
  int _lowest;
  int _highest;
};

}  // namespace Ravlin::Player
