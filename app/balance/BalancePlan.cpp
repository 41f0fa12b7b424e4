/*
 * Expands a plan into jobs and carries a run from those jobs to its printed table, CSV file and
 * picture. The pool plays the jobs, its results build the table, and the three outputs are then
 * made from that table alone. Trouble with one output is collected instead of returned at once, so
 * the others are still made.
 */
#include "app/balance/BalancePlan.h"

#include <cstdio>
#include <fstream>

#include "app/balance/BalancePlot.h"
#include "app/balance/BalanceTable.h"
#include "app/balance/MatchPool.h"
#include "app/balance/ProgressBar.h"
#include "app/run/TemporaryFolder.h"

namespace App::Balance {

std::vector<MatchJob> BalancePlan::Matches() const {
  // Both ends of the level range count: levels 1 to 2 with two skills and 40 matches give 2 * 2 *
  // 40 = 160 jobs.
  std::vector<MatchJob> all;
  for (int level = firstLevel; level <= lastLevel; ++level) {
    for (const std::string& skill : skills) {
      for (int seed = 1; seed <= matches; ++seed) all.push_back({level, skill, static_cast<std::uint64_t>(seed)});
    }
  }
  return all;
}

int PlayBalance(const BalancePlan& plan, const std::filesystem::path& executable, std::FILE* output) {
  std::string problem;
  // Declared before the pool, so the folder outlives it and is still there for the plot.
  const TemporaryFolder scratch(problem);
  if (scratch.Path().empty()) {
    std::fprintf(stderr, "balance: %s\n", problem.c_str());
    return 1;
  }
  ProgressBar bar(output);
  const MatchPool pool(executable, plan.jobs, scratch.Path());
  const BalanceTable table(
      pool.Play(plan.Matches(), [&bar](std::size_t done, std::size_t total) { bar.Show(done, total); }));
  bar.Clear();
  std::fputs(table.Text().c_str(), output);
  std::fflush(output);

  std::vector<std::string> problems;
  const std::filesystem::path csvFile = plan.out / "balance.csv";
  {
    std::ofstream csv(csvFile, std::ios::trunc);
    csv << table.Csv();
    // Pushes the buffered text out now, so a failed write shows in the test below.
    csv.flush();
    if (!csv) problems.push_back("balance.csv: cannot write " + csvFile.string());
  }
  if (std::string plot = BalancePlot::Draw(table, scratch.Path(), plan.out / "balance.png"); !plot.empty()) {
    problems.push_back(plot);
  }
  if (!table.Failures().empty()) {
    problems.push_back(std::to_string(table.Failures().size()) + " of " + std::to_string(plan.Matches().size()) +
                       " matches failed (listed above)");
  }
  for (const std::string& line : problems) std::fprintf(stderr, "balance: %s\n", line.c_str());
  return problems.empty() ? 0 : 1;
}

}  // namespace App::Balance
