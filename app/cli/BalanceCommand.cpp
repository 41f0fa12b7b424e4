/*
 * Reads the command line of the balance command into a plan and hands it to PlayBalance together
 * with the path of this executable. Parse starts from defaults taken from the machine and the
 * levels folder, then checks the options one after another and stops at the first problem. Its
 * result holds either a plan or a message with an exit code: 1 when there are no levels, 2 for a
 * bad option, and 0 where the text goes to standard output. Outputs are checked before a match is
 * played, so a long run does not fail at its end over a path that could be refused at once.
 */
#include "app/cli/BalanceCommand.h"

#include <sched.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <thread>

#include "app/cli/ParseWhole.h"
#include "app/cli/RunCommandLine.h"
#include "app/cli/RunFiles.h"
#include "app/run/RunOptions.h"
#include "engine/application/Application.h"

namespace App::BalanceCommand {

namespace {

// Upper limits for the numbers given to --matches and --jobs. The default number of jobs comes
// from AvailableCores and is not held against MostJobs.
constexpr int MostMatches = 100000;
constexpr int MostJobs = 1024;

/// The levels shipped in the levels folder: 1, 2, ... up to the first that is missing.
int ShippedLevels() {
  // Counting stops at a gap: with levels 1, 2 and 4 in the folder the result is 2, so 1 to the
  // count are all there.
  int count = 0;
  std::error_code error;
  while (std::filesystem::is_regular_file(RunOptions::LevelFile(count + 1), error)) ++count;
  return count;
}

/// The cores this process may run on (fewer than the machine's under `taskset`).
int AvailableCores() {
  cpu_set_t cores;
  // Falls back to the hardware count when the affinity mask cannot be read; that count may be 0
  // when unknown, hence the minimum of 1.
  if (sched_getaffinity(0, sizeof(cores), &cores) == 0) return std::max(1, CPU_COUNT(&cores));
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

/// "3" or "2-7", within the shipped levels.
std::string ParseLevels(const std::string& text, int shipped, Balance::BalancePlan& plan) {
  std::string expected = "--levels: expected a level or a range of levels such as 1-" + std::to_string(shipped) +
                         " within the " + std::to_string(shipped) + " levels there are, got \"" + text + "\"";
  const auto dash = text.find('-');
  int first = 0;
  int last = 0;
  // A single level is parsed into both ends, so "3" becomes 3 to 3. Text with a dash is split at
  // the first one, so "2-7" becomes 2 to 7.
  const bool parsed = dash == std::string::npos ? ParseWhole(text, first) && ParseWhole(text, last)
                                                : ParseWhole(std::string_view(text).substr(0, dash), first) &&
                                                      ParseWhole(std::string_view(text).substr(dash + 1), last);
  // With 10 levels, "0", "7-2" and "8-12" are all refused. The plan is written only after this
  // check, so a refused range leaves it unchanged.
  if (!parsed || first < 1 || last < first || last > shipped) return expected;
  plan.firstLevel = first;
  plan.lastLevel = last;
  return {};
}

/// A whole number from 1 to `most`.
std::string ParseCount(const char* option, const std::string& text, int most, int& value) {
  // `value` may already be overwritten when the text is refused; Parse then returns no plan, so
  // the number is not used.
  if (!ParseWhole(text, value) || value < 1 || value > most) {
    return std::string(option) + ": expected a whole number from 1 to " + std::to_string(most) + ", got \"" + text +
           "\"";
  }
  return {};
}

/// Skills of the designer data, each given once, whose names are plain words (letters, digits, '-', '_'): they
/// become CSV fields and the picture's legend.
std::string CheckSkills(const std::vector<std::string>& skills) {
  for (auto skill = skills.begin(); skill != skills.end(); ++skill) {
    std::string problem;
    if (!RunCommandLine::FindSkill(*skill, problem)) return problem;
    const bool plain = std::all_of(skill->begin(), skill->end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
    if (!plain) return "--skill: expected a skill whose name is a plain word, got \"" + *skill + "\"";
    // Searches just the skills before this one, so a name does not match itself and a repeat is
    // found at its second place.
    if (std::find(skills.begin(), skill, *skill) != skill) return "--skill: " + *skill + " is given twice";
  }
  return {};
}

}  // namespace

Parsed<Balance::BalancePlan> Parse(int argc, const char* const* argv) {
  Balance::BalancePlan plan;
  const int shipped = ShippedLevels();
  if (shipped == 0) return {std::nullopt, 1, "balance: no levels in " + std::string(RunOptions::LevelsFolder)};
  // Set before the options are declared, because the help texts quote these defaults.
  plan.lastLevel = shipped;
  plan.jobs = AvailableCores();
  CLI::App app{
      "Plays the levels headless with the player bot on seeds 1 to N, on every core, and writes the "
      "table (balance.csv) and its picture (balance.png)",
      "ravlin balance"};
  // Kept as text and parsed below, so that a bad value gets the messages of ParseLevels and
  // ParseCount.
  std::string levels;
  std::string matches;
  std::string jobs;
  std::string out;
  app.add_option("--levels", levels,
                 "The levels to play, such as 3 or 1-" + std::to_string(shipped) + " (default: all)");
  app.add_option("--matches", matches, "Matches per level and skill, on seeds 1 to N (default: 40)");
  app.add_option("--skill", plan.skills, "The bot's skills to play with (default: expert)")->expected(1, -1);
  app.add_option("--jobs", jobs, "Matches played at once (default: every core, " + std::to_string(plan.jobs) + ")");
  auto* outOption = app.add_option("--out", out, "Folder for balance.csv and balance.png (default: this one)");
  if (auto ending = ReadCommandLine<Balance::BalancePlan>(app, argc, argv)) return *ending;
  std::string problem;
  // Asks whether the option was given, not whether its text is empty: an explicit empty value goes
  // to the parser instead of quietly meaning the default.
  if (app.count("--levels") > 0) problem = ParseLevels(levels, shipped, plan);
  if (problem.empty() && app.count("--matches") > 0)
    problem = ParseCount("--matches", matches, MostMatches, plan.matches);
  if (problem.empty() && app.count("--jobs") > 0) problem = ParseCount("--jobs", jobs, MostJobs, plan.jobs);
  if (problem.empty()) problem = CheckSkills(plan.skills);
  if (problem.empty() && outOption->count() > 0) {
    if (out.empty()) {
      problem = "--out: expected a folder, got an empty text";
    } else {
      plan.out = out;
      problem = RunFiles::CheckFolder({"--out", plan.out});
    }
  }
  if (problem.empty()) {
    // Checked even without --out, since the two files are then written to the default folder.
    const std::vector<NamedFile> outputs = {{"--out", plan.out / "balance.csv"}, {"--out", plan.out / "balance.png"}};
    problem = RunFiles::CheckOutputs(outputs, {}, {Engine::Application::DefaultDataDirectory()});
  }
  if (!problem.empty()) return {std::nullopt, 2, problem};
  return {plan, 0, {}};
}

int Run(int argc, const char* const* argv) {
  const Parsed<Balance::BalancePlan> parsed = Parse(argc, argv);
  if (!parsed.options) {
    // No plan with exit code 0 is a normal ending, so its text goes to standard output; errors go
    // to standard error.
    std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
    return parsed.exitCode;
  }
  std::error_code error;
  // The link gives the full path of the running program, which does not depend on how it was typed
  // or on PATH, so child processes can be started from it.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    std::fprintf(stderr, "balance: cannot find this program's own file: %s\n", error.message().c_str());
    return 1;
  }
  return Balance::PlayBalance(*parsed.options, self, stdout);
}

}  // namespace App::BalanceCommand
