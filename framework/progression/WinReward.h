#pragma once

#include <cstdint>

#include "engine/assets/Asset.h"

namespace Velkor::LevelsSystem {

/// What a won level pays, designer data: a reward for the level that rises with its number, a bonus for every
/// point the game counts at the win (the game counts the number its player carries over the finish) and one for
/// every star of the level.
class WinReward final : public Engine::Asset {
public:
  /// The parts of one win's pay, each never below 0.
  struct Pay {
    std::int32_t level = 1;
    std::int32_t levelReward = 0;
    std::int32_t points = 0;
    std::int32_t pointsBonus = 0;
    std::int32_t stars = 0;
    std::int32_t starsBonus = 0;

    std::int32_t Total() const { return levelReward + pointsBonus + starsBonus; }
  };

  /// Designer-set: what winning level 1 pays.
  std::int32_t firstLevelReward = 8;
  /// Designer-set: how much more each later level pays than the one before.
  std::int32_t levelRewardStep = 2;
  /// Designer-set: paid for every point the game counts at the win.
  std::int32_t perPoint = 1;
  /// Designer-set: paid for every star of the level.
  std::int32_t perStar = 5;

  /// The pay for winning `level` (the number shown to the player, from 1) with `points` and `stars`; a level
  /// below 1 counts as 1, a negative number or star count as 0, and every part stops at the largest 32-bit sum.
  Pay For(std::int32_t level, std::int32_t points, std::int32_t stars) const;

  void Fields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Velkor::LevelsSystem
