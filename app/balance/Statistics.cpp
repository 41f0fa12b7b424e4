/*
 * Works out the bounds of a win rate and the quantiles of a sample. Both are computed afresh on
 * each call from the stored counts or values, so nothing needs updating when these change.
 */
#include "app/balance/Statistics.h"

#include <algorithm>
#include <cmath>

namespace App::Balance {

namespace {

/// The normal quantile of a two-sided 95 % interval.
constexpr double Z = 1.959963984540054;

struct Bounds {
  double low = 0.0;
  double high = 1.0;
};

// For 8 wins in 10 trials the centre is about 0.717 and the half width 0.227, giving 0.49 to 0.94.
// The clamps keep rounding from pushing a bound past 0 or 1.
Bounds Wilson(int wins, int trials) {
  if (trials <= 0) return {};
  const double n = trials;
  const double p = wins / n;
  const double z2 = Z * Z;
  const double centre = (p + z2 / (2.0 * n)) / (1.0 + z2 / n);
  const double half = Z * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n)) / (1.0 + z2 / n);
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

}  // namespace

double WinRate::Rate() const { return trials > 0 ? static_cast<double>(wins) / trials : 0.0; }

double WinRate::Low() const { return Wilson(wins, trials).low; }

double WinRate::High() const { return Wilson(wins, trials).high; }

std::optional<double> Sample::Quantile(double fraction) const {
  if (_values.empty()) return std::nullopt;
  std::vector<double> sorted = _values;
  std::sort(sorted.begin(), sorted.end());
  // For 1, 2, 3, 4 and a fraction of 0.25 the rank is 0.75, which gives 1.75. At fraction 1
  // `above` is held at the last index.
  const double rank = std::clamp(fraction, 0.0, 1.0) * static_cast<double>(sorted.size() - 1);
  const auto below = static_cast<std::size_t>(std::floor(rank));
  const std::size_t above = std::min(below + 1, sorted.size() - 1);
  return sorted[below] + (sorted[above] - sorted[below]) * (rank - static_cast<double>(below));
}

}  // namespace App::Balance
