#pragma once

#include <string>
#include <vector>

#include "app/balance/MatchResult.h"
#include "app/balance/Statistics.h"

namespace App::Balance {

/// What the matches of one level and one skill add up to.
struct BalanceRow {
  int level = 1;
  std::string skill;
  /// Every match of the row, failed ones included.
  int matches = 0;
  /// Wins among the matches that played (failed ones left out; undecided ones count as not won).
  WinRate wins;
  /// Seconds from the start to the decision, of the decided matches.
  Sample decidedAfter;
  /// Seconds from the start to the first rival's arrival at the goal, where one arrived.
  Sample firstRivalArrival;
  int bridgeRefusals = 0;
  int gateRefusals = 0;
  int deaths = 0;
  int undecided = 0;
  int failed = 0;
};

/// The results of a balancing run by level and skill, in the order the matches were listed, with the failed
/// matches named one by one.
class BalanceTable {
public:
  explicit BalanceTable(const std::vector<MatchResult>& results);

  const std::vector<BalanceRow>& Rows() const { return _rows; }
  /// The matches that could not be played, in the order they were listed.
  const std::vector<MatchResult>& Failures() const { return _failures; }

  /// The table for a terminal, a line per row under a heading, then a line per failed match.
  std::string Text() const;
  /// The same as comma-separated values with a header line; a value that does not exist is an empty field.
  std::string Csv() const;

private:
  std::vector<BalanceRow> _rows;
  std::vector<MatchResult> _failures;
};

}  // namespace App::Balance
