/*
 * Checks the balance figures against known values: the win rate with its 95 % Wilson bounds, and
 * the quantiles of a sample. Both tests run a table of cases and include the empty input, where a
 * plain division or lookup would have nothing to work on.
 */
#include "app/balance/Statistics.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

namespace {

using App::Balance::Sample;
using App::Balance::WinRate;

TEST(WinRate, GivesTheWilsonIntervalWithinZeroAndOne) {
  struct Case {
    int wins;
    int trials;
    double rate;
    double low;
    double high;
  };
  for (const Case& c : {
           Case{5, 10, 0.5, 0.2366, 0.7634},
           Case{81, 263, 0.3080, 0.2553, 0.3662},
           // At the edges the interval stays honest: never a point, never beyond 0 or 1.
           Case{0, 10, 0.0, 0.0, 0.2775},
           Case{10, 10, 1.0, 0.7225, 1.0},
           Case{1, 1, 1.0, 0.2065, 1.0},
           // Nothing played says nothing.
           Case{0, 0, 0.0, 0.0, 1.0},
       }) {
    const WinRate rate{c.wins, c.trials};
    // For 0 wins of 10 the upper bound is z² / (n + z²), with z = 1.96: 3.84 / 13.84 = 0.2775.
    EXPECT_NEAR(rate.Rate(), c.rate, 1e-4) << c.wins << " of " << c.trials;
    EXPECT_NEAR(rate.Low(), c.low, 1e-4) << c.wins << " of " << c.trials;
    EXPECT_NEAR(rate.High(), c.high, 1e-4) << c.wins << " of " << c.trials;
  }
}

TEST(Sample, ReadsMedianAndNinetiethPercentileBetweenRanks) {
  struct Case {
    std::initializer_list<double> values;
    double median;
    double ninetieth;
  };
  for (const Case& c : {
           Case{{3.0}, 3.0, 3.0},
           Case{{5.0, 1.0, 3.0}, 3.0, 4.6},
           Case{{4.0, 1.0, 3.0, 2.0}, 2.5, 3.7},
           Case{{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0}, 5.5, 9.1},
           Case{{7.0, 7.0, 7.0, 100.0}, 7.0, 72.1},
       }) {
    // Values go in as listed, some of them unsorted, so the sample has to order them itself.
    Sample sample;
    for (double value : c.values) sample.Add(value);
    ASSERT_TRUE(sample.Median().has_value());
    EXPECT_NEAR(*sample.Median(), c.median, 1e-9) << "of " << c.values.size() << " values";
    // The quantile sits at rank 0.9 * (n - 1), counted from 0. For 1, 3, 5 that is 1.8, so 3 + 0.8
    // * 2 = 4.6.
    EXPECT_NEAR(*sample.Quantile(0.9), c.ninetieth, 1e-9) << "of " << c.values.size() << " values";
  }
  // An empty sample has no median, which is told apart from a median of 0.
  EXPECT_EQ(Sample().Median(), std::nullopt);
}

}  // namespace
