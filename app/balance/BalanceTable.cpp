/*
 * Sums match results into one row per level and skill, then renders the rows as aligned text or as
 * CSV. The constructor does all the counting, and both renderers only read the rows and the
 * failure list it leaves. Failed matches count towards a row's total but stay out of its rates and
 * times, so these describe only matches that were played. Values that do not exist are shown as a
 * dash in the text and as an empty field in the CSV.
 */
#include "app/balance/BalanceTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace App::Balance {

namespace {

std::string Seconds(const std::optional<double>& seconds, const char* missing) {
  return seconds ? fmt::format("{:.1f} s", *seconds) : missing;
}

std::string CsvNumber(const std::optional<double>& value) { return value ? fmt::format("{:.3f}", *value) : ""; }

/// Rising seeds as "1-3, 7".
std::string Ranges(const std::vector<std::uint64_t>& seeds) {
  // Each pass takes the longest run of consecutive seeds from `first`. For 1, 2, 3, 7 the first
  // pass stops at index 2 and writes "1-3", and the second starts at index 3 and writes "7".
  std::string text;
  for (std::size_t first = 0; first < seeds.size();) {
    std::size_t last = first;
    while (last + 1 < seeds.size() && seeds[last + 1] == seeds[last] + 1) ++last;
    if (!text.empty()) text += ", ";
    text += std::to_string(seeds[first]);
    if (last > first) text += fmt::format("-{}", seeds[last]);
    first = last + 1;
  }
  return text;
}

}  // namespace

BalanceTable::BalanceTable(const std::vector<MatchResult>& results) {
  for (const MatchResult& result : results) {
    // A linear search keeps the rows in the order in which their level and skill first turn up in
    // the results.
    auto row = std::find_if(_rows.begin(), _rows.end(), [&](const BalanceRow& candidate) {
      return candidate.level == result.job.level && candidate.skill == result.job.skill;
    });
    if (row == _rows.end()) {
      BalanceRow added;
      added.level = result.job.level;
      added.skill = result.job.skill;
      _rows.push_back(std::move(added));
      // Adding to the vector may move its elements, so the iterator is taken afresh.
      row = _rows.end() - 1;
    }
    // Counted before the failure test, so `matches` equals the trials plus the failed ones.
    ++row->matches;
    if (result.outcome == MatchResult::Outcome::Failed) {
      ++row->failed;
      _failures.push_back(result);
      continue;
    }
    // An undecided match is a trial without a win and so lowers the rate: of 40 matches with 2
    // failed, 19 won and 3 undecided, the rate is 19 of 38, or 50 %.
    ++row->wins.trials;
    if (result.outcome == MatchResult::Outcome::Won) ++row->wins.wins;
    if (result.outcome == MatchResult::Outcome::Undecided) ++row->undecided;
    // Only times that exist enter the samples, so their sizes can be smaller than the number of
    // trials.
    if (result.decidedAfter) row->decidedAfter.Add(*result.decidedAfter);
    if (result.firstRivalArrival) row->firstRivalArrival.Add(*result.firstRivalArrival);
    row->bridgeRefusals += result.bridgeRefusals;
    row->gateRefusals += result.gateRefusals;
    row->deaths += result.deaths;
  }
}

std::string BalanceTable::Text() const {
  // Heading and rows share this layout, which keeps the columns aligned. The widths are minimums:
  // a skill name longer than 8 characters is printed whole and pushes the rest of its line to the
  // right.
  constexpr const char* Layout =
      "{:>5}  {:<8}  {:>7}  {:>8}  {:>11}  {:>7}  {:>7}  {:>15}  {:>15}  {:>13}  {:>6}  {:>9}  {:>6}\n";
  std::string text =
      fmt::format(Layout, "Level", "Skill", "Matches", "Win rate", "95 % Wilson", "Median", "90 %", "First rival (n)",
                  "Bridge refusals", "Gate refusals", "Deaths", "Undecided", "Failed");
  for (const BalanceRow& row : _rows) {
    const bool played = row.wins.trials > 0;
    const std::string rate = played ? fmt::format("{:.0f} %", 100.0 * row.wins.Rate()) : "-";
    const std::string interval =
        played ? fmt::format("{:.0f}-{:.0f} %", 100.0 * row.wins.Low(), 100.0 * row.wins.High()) : "-";
    // Built as one string first, so the column width applies to the median and its count together.
    const std::string rival =
        fmt::format("{} ({})", Seconds(row.firstRivalArrival.Median(), "-"), row.firstRivalArrival.Size());
    text += fmt::format(Layout, row.level, row.skill, row.matches, rate, interval,
                        Seconds(row.decidedAfter.Median(), "-"), Seconds(row.decidedAfter.Quantile(0.9), "-"), rival,
                        row.bridgeRefusals, row.gateRefusals, row.deaths, row.undecided, row.failed);
  }
  text +=
      "Median, 90 %: game time from the start to the win or loss, of the decided matches. First rival: the median\n"
      "time a rival first reached the goal, of the n matches where one got there before the match was decided.\n"
      "Refusals and deaths are the player's, summed over the matches.\n";
  // Failures of one level and skill for the same reason share a line, their seeds given as ranges.
  std::vector<bool> listed(_failures.size(), false);
  // Each unlisted failure opens a group and gathers the later ones with the same level, skill and
  // exact failure text. The inner loop starts at `first` itself, so its own seed is included.
  // Seeds 3, 4 and 9 failing alike are printed once, as "seeds 3-4, 9".
  for (std::size_t first = 0; first < _failures.size(); ++first) {
    if (listed[first]) continue;
    const MatchResult& failure = _failures[first];
    std::vector<std::uint64_t> seeds;
    for (std::size_t other = first; other < _failures.size(); ++other) {
      const MatchResult& candidate = _failures[other];
      if (listed[other] || candidate.job.level != failure.job.level || candidate.job.skill != failure.job.skill ||
          candidate.failure != failure.failure) {
        continue;
      }
      listed[other] = true;
      seeds.push_back(candidate.job.seed);
    }
    text += fmt::format("Failed: level {}, skill {}, seed{} {}: {}\n", failure.job.level, failure.job.skill,
                        seeds.size() > 1 ? "s" : "", Ranges(seeds), failure.failure);
  }
  return text;
}

std::string BalanceTable::Csv() const {
  std::string csv =
      "level,skill,matches,wins,win_rate,win_rate_low95,win_rate_high95,decided_median_s,decided_p90_s,"
      "first_rival_median_s,rival_arrivals,bridge_refusals,gate_refusals,deaths,undecided,failed\n";
  for (const BalanceRow& row : _rows) {
    const bool played = row.wins.trials > 0;
    // The fields must stay in the order of the header line above. Rates are written as fractions
    // here, not as percentages: 19 wins in 38 trials give 0.500.
    csv += fmt::format("{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{}\n", row.level, row.skill, row.matches,
                       row.wins.wins, played ? CsvNumber(row.wins.Rate()) : "", played ? CsvNumber(row.wins.Low()) : "",
                       played ? CsvNumber(row.wins.High()) : "", CsvNumber(row.decidedAfter.Median()),
                       CsvNumber(row.decidedAfter.Quantile(0.9)), CsvNumber(row.firstRivalArrival.Median()),
                       row.firstRivalArrival.Size(), row.bridgeRefusals, row.gateRefusals, row.deaths, row.undecided,
                       row.failed);
  }
  return csv;
}

}  // namespace App::Balance
