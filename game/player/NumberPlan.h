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

  /// A shortest way from one number to another: the value to take first and how many tokens it takes.
  struct Way {
    int first = 0;
    int tokens = 0;
  };
  /// The shortest way from `from` to `to` with the values on offer; nullopt when there is none (or `from` is `to`
  /// already).
  std::optional<Way> WayTo(int from, int to) const;

private:
  int Clamp(int number) const;

  std::array<int, MaximumValues> _values{};
  std::size_t _count = 0;
  int _lowest;
  int _highest;
};

}  // namespace Ravlin::Player
