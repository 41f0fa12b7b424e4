#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>

namespace App::Balance {

/// One match of a balancing run: a level played by the player bot of one skill on one seed.
struct MatchJob {
  int level = 1;
  std::string skill;
  std::uint64_t seed = 1;
};

/// How a match went, as its trace tells it, or why it could not be played.
struct MatchResult {
  enum class Outcome { Won, Lost, Undecided, Failed };

  MatchJob job;
  Outcome outcome = Outcome::Undecided;
  /// Seconds of game time from the start to the win or the loss, once decided.
  std::optional<double> decidedAfter;
  /// Seconds of game time from the start until a rival first reached the goal. A decided match stops every
  /// character, so it is seen only where a rival got there first.
  std::optional<double> firstRivalArrival;
  /// The player's character meeting the barrier of a bridge step it could not pay, and a gate refusing it.
  int bridgeRefusals = 0;
  int gateRefusals = 0;
  /// The player's character dying (falling off the level).
  int deaths = 0;
  /// Why a failed match failed.
  std::string failure;

  /// Reads a match's trace (one JSON object per line). A line that is not JSON fails the match, naming the line.
  static MatchResult FromTrace(const MatchJob& job, std::istream& trace);
  static MatchResult Failed(const MatchJob& job, std::string failure);
};

}  // namespace App::Balance
