#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/balance/MatchResult.h"
#include "game/player/BotSkill.h"

namespace App::Balance {

/// What a balancing run plays and where it writes: every level from `firstLevel` to `lastLevel`, by the bot of each
/// skill, on seeds 1 to `matches`, `jobs` matches at a time.
struct BalancePlan {
  int firstLevel = 1;
  int lastLevel = 1;
  int matches = 40;
  std::vector<std::string> skills = {std::string(Ravlin::Player::BotSkill::Expert)};
  int jobs = 1;
  /// Where balance.csv and balance.png go.
  std::filesystem::path out = ".";

  /// Level by level, skill by skill, seed by seed: the order of the table's rows.
  std::vector<MatchJob> Matches() const;
};

/// Plays the plan's matches with `executable` (the game's own), prints the table (with a progress bar before it on
/// a terminal) to `output` and writes balance.csv and balance.png in `plan.out`. Exit status 0 when every match
/// played and both files were written, else 1, with a line on the error stream saying what failed.
int PlayBalance(const BalancePlan& plan, const std::filesystem::path& executable, std::FILE* output);

}  // namespace App::Balance
