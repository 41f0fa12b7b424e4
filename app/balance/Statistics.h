#pragma once

#include <optional>
#include <vector>

namespace App::Balance {

/// A share of successes among trials with its 95 % Wilson score interval, which stays inside 0–1 and is
/// honest for the small counts and the rates near 0 or 1 that balancing runs give.
struct WinRate {
  int wins = 0;
  int trials = 0;

  /// Wins over trials; 0 without trials.
  double Rate() const;
  /// The interval's bounds; 0 to 1 without trials.
  double Low() const;
  double High() const;
};

/// Measured values, read by rank.
class Sample {
public:
  void Add(double value) { _values.push_back(value); }
  bool Empty() const { return _values.empty(); }
  int Size() const { return static_cast<int>(_values.size()); }
  /// The value below which `fraction` (0 to 1) of the sample lies, interpolated linearly between the two nearest
  /// ranks (so the median of 1, 2, 3, 4 is 2.5); none for an empty sample.
  std::optional<double> Quantile(double fraction) const;
  std::optional<double> Median() const { return Quantile(0.5); }

private:
  std::vector<double> _values;
};

}  // namespace App::Balance
