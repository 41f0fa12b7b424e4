/*
 * Checks the tween curves by evaluating them at chosen times and comparing the results with known
 * values. A table gives the half way value for each listed curve, while separate tests cover
 * overshoot and input outside 0 to 1.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

using Engine::Ease;

struct EaseCase {
  Ease ease;
  float atHalf;
};

// Values at the half way mark, worked out by hand from each curve's formula.
const EaseCase easeCases[] = {
    {Ease::Linear, 0.5f},       {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
    {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndPassesItsHalfWayValue) {
  for (const EaseCase& c : easeCases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    // Both ends are compared exactly; the middle has a tolerance because the table's values are
    // rounded.
    EXPECT_EQ(Engine::Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(Engine::Evaluate(c.ease, 1.0f), 1.0f);
    EXPECT_NEAR(Engine::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
  }
}

TEST(Ease, BackOutOvershootsPastOneBeforeSettling) {
  float highest = 0.0f;
  for (int i = 0; i <= 100; ++i)
    highest = std::max(highest, Engine::Evaluate(Ease::OutBack, static_cast<float>(i) / 100.0f));
  EXPECT_GT(highest, 1.05f);
}

TEST(Ease, OutOfRangeAndNanInputsAreClamped) {
  EXPECT_EQ(Engine::Evaluate(Ease::OutQuad, -2.0f), 0.0f);
  EXPECT_EQ(Engine::Evaluate(Ease::OutQuad, 3.0f), 1.0f);
  // NaN compares false with everything, so a plain check against 0 and 1 would let it through.
  EXPECT_EQ(Engine::Evaluate(Ease::OutBack, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

}  // namespace
