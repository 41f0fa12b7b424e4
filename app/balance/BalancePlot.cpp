/*
 * Draws the table by writing a data file and a gnuplot script into the scratch folder, running
 * gnuplot there and copying the finished picture to its destination. The skill list ties the two
 * files together: its order sets both the order of the data blocks and the names the script gives
 * them. A failing step ends the drawing with a message, and an empty string means success.
 */
#include "app/balance/BalancePlot.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <system_error>
#include <vector>

#include "app/balance/ChildProcess.h"

namespace App::Balance::BalancePlot {

namespace {

// gnuplot takes NaN as an undefined point, so a missing value leaves a gap while the line keeps
// its column count.
std::string Value(const std::optional<double>& value) { return value ? fmt::format("{:.3f}", *value) : "NaN"; }

// Skills in order of first appearance, without repeats; a skill's place here is its block index in
// the data file.
std::vector<std::string> Skills(const BalanceTable& table) {
  std::vector<std::string> skills;
  for (const BalanceRow& row : table.Rows()) {
    if (std::find(skills.begin(), skills.end(), row.skill) == skills.end()) skills.push_back(row.skill);
  }
  return skills;
}

/// One block per skill, two blank lines apart (gnuplot's "index"): level, win rate, its bounds (in %), median and
/// 90th-percentile time to decide.
std::string Data(const BalanceTable& table, const std::vector<std::string>& skills) {
  std::string data;
  for (const std::string& skill : skills) {
    data += "# " + skill + "\n";
    for (const BalanceRow& row : table.Rows()) {
      if (row.skill != skill) continue;
      // Without a match that played there is no rate to compute, so all three rate columns become
      // NaN.
      const bool played = row.wins.trials > 0;
      data +=
          fmt::format("{} {} {} {} {} {}\n", row.level, played ? Value(100.0 * row.wins.Rate()) : "NaN",
                      played ? Value(100.0 * row.wins.Low()) : "NaN", played ? Value(100.0 * row.wins.High()) : "NaN",
                      Value(row.decidedAfter.Median()), Value(row.decidedAfter.Quantile(0.9)));
    }
    // The last row already ended its own line, so these two newlines make the two blank lines that
    // separate blocks.
    data += "\n\n";
  }
  return data;
}

/// The script reads `balance.dat` and writes `balance.png` in its own folder, so no path given on the command line
/// ever becomes gnuplot text. Skill names are plain words (the options see to it).
std::string Script(const BalanceTable& table, const std::vector<std::string>& skills) {
  // Needs at least one row; `Draw` returns before this for an empty table.
  int first = table.Rows().front().level;
  int last = first;
  for (const BalanceRow& row : table.Rows()) {
    first = std::min(first, row.level);
    last = std::max(last, row.level);
  }
  // Joined by spaces because the script picks a name with `word(skills, i+1)`, which counts from 1
  // while the blocks count from 0.
  std::string names;
  for (const std::string& skill : skills) names += (names.empty() ? "" : " ") + skill;
  int matches = 0;
  for (const BalanceRow& row : table.Rows()) matches = std::max(matches, row.matches);
  const int count = static_cast<int>(skills.size());
  // Skills are set 0.08 apart around the level so their bars do not cover one another: with three
  // skills `middle` is 1 and the shifts are -0.08, 0 and 0.08. Levels 1 to 3 give an x range of
  // 0.5 to 3.5, which leaves room for them. In the second plot the columns 5:5:6 use the median as
  // its own lower bound, so the bar only reaches upward.
  return fmt::format(R"gp(set terminal pngcairo size 1000,900 font "DejaVu Sans,12"
set output "balance.png"
skills = "{names}"
set multiplot layout 2,1 title "Balancing run: {matches} matches per level and skill"
set xrange [{low}:{high}]
set xtics 1
set grid
set key outside right top
set xlabel "Level"
set title "Win rate (bars: 95 % Wilson interval)"
set ylabel "Win rate (%)"
set yrange [0:105]
plot for [i=0:{lastIndex}] "balance.dat" index i using ($1+(i-{middle})*0.08):2:3:4 with yerrorlines lw 2 pt 7 title word(skills, i+1)
set title "Time to decide (line: median, bars: up to the 90th percentile)"
set ylabel "Seconds of game time"
set yrange [0:*]
plot for [i=0:{lastIndex}] "balance.dat" index i using ($1+(i-{middle})*0.08):5:5:6 with yerrorlines lw 2 pt 7 title word(skills, i+1)
unset multiplot
)gp",
                     fmt::arg("names", names), fmt::arg("matches", matches), fmt::arg("low", first - 0.5),
                     fmt::arg("high", last + 0.5), fmt::arg("lastIndex", count - 1),
                     fmt::arg("middle", (count - 1) / 2.0));
}

}  // namespace

std::string Draw(const BalanceTable& table, const std::filesystem::path& scratch,
                 const std::filesystem::path& picture) {
  if (table.Rows().empty()) return "balance.png: no matches to draw";
  const std::vector<std::string> skills = Skills(table);
  const std::filesystem::path script = scratch / "balance.gp";
  {
    // The enclosing block closes both streams at its end, so the files are complete before gnuplot
    // opens them.
    std::ofstream data(scratch / "balance.dat");
    data << Data(table, skills);
    std::ofstream file(script);
    file << Script(table, skills);
    if (!data || !file) return "balance.png: cannot write the plot's files in " + scratch.string();
  }
  std::string problem;
  const std::filesystem::path errors = scratch / "gnuplot.err";
  // gnuplot runs in the scratch folder, where the script names its files.
  const auto gnuplot = ChildProcess::Start({"gnuplot", script.string()}, {}, errors, problem, scratch);
  if (!gnuplot) return "balance.png: " + problem + " (tools/setup.sh installs gnuplot-nox)";
  const ChildProcess::Ending ending = gnuplot->Wait();
  if (!ending.Succeeded()) {
    const std::string said = ChildProcess::LastLineOf(errors);
    return "balance.png: gnuplot ended with " + ending.Describe() + (said.empty() ? "" : ": " + said);
  }
  std::error_code error;
  // The `error_code` overload reports a failure as a value instead of throwing, and overwriting
  // lets a new run replace the picture of an earlier one.
  std::filesystem::copy_file(scratch / "balance.png", picture, std::filesystem::copy_options::overwrite_existing,
                             error);
  if (error) return "balance.png: cannot write " + picture.string() + ": " + error.message();
  return {};
}

}  // namespace App::Balance::BalancePlot
