/*
 * Checks that a float's shortest text and its matching double both lead back to exactly the same
 * float, including the largest and smallest positive values.
 */
#include "engine/core/ShortestDecimal.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Engine::ShortestDecimal;
using Engine::ShortestText;

TEST(ShortestDecimal, WritesTheFewestDigitsThatReadBackAsTheSameFloat) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {0.1f, "0.1"}, {-2.5f, "-2.5"}, {3.0f, "3"}, {1e-7f, "1e-07"}, {16777216.0f, "16777216"},
      {std::numeric_limits<float>::max(), "3.4028235e+38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
  };
  for (const Case& entry : cases) {
    EXPECT_EQ(ShortestText(entry.value), entry.text);
    EXPECT_EQ(static_cast<float>(ShortestDecimal(entry.value)), entry.value) << entry.text;
  }
  // Widening 0.1f directly would give about 0.1000000015, which differs from the double 0.1.
  EXPECT_EQ(ShortestDecimal(0.1f), 0.1);
}

}  // namespace
