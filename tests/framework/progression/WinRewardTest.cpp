/*
 * Checks the money paid for a win, first as a formula with chosen settings and then with the
 * shipped assets. The first test covers the rise per level, the bonuses and the limits at both
 * ends of the int range. The second adds up the pay of ten wins and compares the running sum with
 * item costs, so changing the reward or the prices can make it fail.
 */
#include "framework/progression/WinReward.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "framework/progression/Item.h"
#include "tests/framework/FrameworkWorld.h"

namespace {

using Velkor::LevelsSystem::WinReward;

TEST(WinRewardTest, TheLevelsRewardRisesWithTheLevelAndEveryPointAndStarAddsItsBonus) {
  WinReward reward;
  reward.firstLevelReward = 8;
  reward.levelRewardStep = 2;
  reward.perPoint = 1;
  reward.perStar = 5;
  struct Case {
    int level, points, stars;
    int levelReward, pointsBonus, starsBonus;
  };
  constexpr int most = std::numeric_limits<std::int32_t>::max();
  // Level 3 pays 8 + 2 * 2 = 12 and level 10 pays 8 + 9 * 2 = 26, with 3 * 5 = 15 for three stars.
  // At the top each part stops at a quarter of the maximum, so the three parts together stay
  // within an int.
  const std::vector<Case> cases = {
      {1, 0, 0, 8, 0, 0},
      {3, 4, 0, 12, 4, 0},
      {10, 1, 3, 26, 1, 15},
      {0, -5, -1, 8, 0, 0},                              // below the range: level 1, nothing left, no stars
      {most, most, most, most / 4, most / 4, most / 4},  // stops short of overflowing, and the sum fits
  };
  for (const Case& item : cases) {
    const WinReward::Pay pay = reward.For(item.level, item.points, item.stars);
    EXPECT_EQ(pay.levelReward, item.levelReward) << "level " << item.level;
    EXPECT_EQ(pay.pointsBonus, item.pointsBonus) << "level " << item.level;
    EXPECT_EQ(pay.starsBonus, item.starsBonus) << "level " << item.level;
    EXPECT_EQ(pay.Total(), item.levelReward + item.pointsBonus + item.starsBonus);
    EXPECT_GE(pay.level, 1);
  }
}

TEST(WinRewardTest, TheShippedRewardBuysTheFirstItemAfterTheFirstWinsAndTheCrownAroundLevelEight) {
  Testing::FrameworkWorld world;
  const auto* reward = world.World().Assets().Load<WinReward>("WinReward");
  ASSERT_NE(reward, nullptr);
  // Winning every level at the first try with five points left, what the player bot keeps on average.
  int money = 0;
  std::vector<int> after;
  // Stores the money held after each win: after[0] is the sum after level 1.
  for (int level = 1; level <= 10; ++level) after.push_back(money += reward->For(level, 5, 0).Total());
  // Turns the first index that covers the cost into a level number counted from 1; 0 means ten
  // wins are not enough.
  const auto firstLevelWith = [&](int cost) {
    for (std::size_t i = 0; i < after.size(); ++i) {
      if (after[i] >= cost) return static_cast<int>(i) + 1;
    }
    return 0;
  };
  const auto costOf = [&](const char* item) {
    const auto* found = world.World().Assets().Load<Velkor::ItemSystem::Item>(item);
    return found != nullptr ? static_cast<int>(found->Cost()) : -1;
  };
  EXPECT_LE(firstLevelWith(costOf("Horns")), 2) << "the cheapest item";
  EXPECT_GE(firstLevelWith(costOf("Crown")), 7) << "the dearest";
  EXPECT_LE(firstLevelWith(costOf("Crown")), 8) << "the dearest";
}

}  // namespace
