#include "framework/progression/WinReward.h"

#include <algorithm>
#include <limits>

namespace Velkor::LevelsSystem {

namespace {

/// `base + step * count`, within 0 and a quarter of the 32-bit range, so the three parts always add up.
std::int32_t Part(std::int64_t base, std::int64_t step, std::int64_t count) {
  constexpr std::int64_t most = std::numeric_limits<std::int32_t>::max() / 4;
  return static_cast<std::int32_t>(std::clamp(base + step * count, std::int64_t{0}, most));
}

}  // namespace

WinReward::Pay WinReward::For(std::int32_t level, std::int32_t points, std::int32_t stars) const {
  Pay pay;
  pay.level = std::max(level, 1);
  pay.points = std::max(points, 0);
  pay.stars = std::max(stars, 0);
  pay.levelReward = Part(firstLevelReward, levelRewardStep, pay.level - 1);
  pay.pointsBonus = Part(0, perPoint, pay.points);
  pay.starsBonus = Part(0, perStar, pay.stars);
  return pay;
}

void WinReward::Fields(Engine::FieldVisitor& visitor) {
  visitor("firstLevelReward", firstLevelReward);
  visitor("levelRewardStep", levelRewardStep);
  visitor("perPoint", perPoint);
  visitor("perStar", perStar);
}

}  // namespace Velkor::LevelsSystem
