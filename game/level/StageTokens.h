#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace Ravlin::LevelSystem {

struct LevelData;

/// What the tokens of one stage of a level file give the player's team, however the game deals them: a stage's
/// tokens are dealt at random between the three racing teams (a third to each, the remainder to the player's),
/// free-standing tokens keep their team, and every token taken comes back after the stage's respawn delay.
struct StageTokens {
  /// The values of the stage's dealt tokens, lowest first.
  std::vector<int> dealt;
  /// How many of them the deal gives the player's team.
  std::size_t playerShare = 0;
  /// The values of the player's free-standing tokens over the stage.
  std::vector<int> loose;
  float respawnDelay = 0.0f;

  static StageTokens Of(const LevelData& level, std::size_t stage);

  /// The player's tokens of the worst deal for a bridge: the cheapest of the dealt ones.
  std::span<const int> WorstDeal() const { return std::span<const int>(dealt).first(playerShare); }
  /// What one round of the player's tokens gives after the worst deal: the player walks round tokens worth 0 or
  /// less on its way to a bridge.
  int WorstRound() const;
  /// Calls `visit` with the values the player's tokens may have after each deal the game can make (the dealt
  /// values it may get together with the loose ones), until `visit` returns false. With more than a dozen
  /// different dealt values, once, with the values every deal leaves it.
  void ForEachDeal(const std::function<bool(std::span<const int> values)>& visit) const;
};

}  // namespace Ravlin::LevelSystem
