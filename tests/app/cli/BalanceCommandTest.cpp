/*
 * Parses balance command lines without playing a match. Accepted ones are checked through the plan
 * they produce, including the order of its matches; refused ones through the exit code and a
 * one-line message. Temporary folders supply the output paths, since the parser looks at what is
 * on disk.
 */
#include "app/cli/BalanceCommand.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TestWorld.h"

namespace {

// Puts the command's name in front, where argv holds it, so tests list only the options. The
// pointers refer to the strings in `arguments`, which must not change after they are taken.
App::Parsed<App::Balance::BalancePlan> ParseBalance(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), "balance");
  std::vector<const char*> argv;
  argv.reserve(arguments.size());
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  return App::BalanceCommand::Parse(static_cast<int>(argv.size()), argv.data());
}

TEST(BalanceCommand, PlaysEveryShippedLevelByDefaultAndReadsEachOption) {
  const auto defaults = ParseBalance({});
  ASSERT_TRUE(defaults.options) << defaults.message;
  EXPECT_EQ(defaults.options->firstLevel, 1);
  EXPECT_EQ(defaults.options->lastLevel, 10);
  EXPECT_EQ(defaults.options->skills, std::vector<std::string>{"expert"});
  EXPECT_GE(defaults.options->jobs, 1);
  // Ten levels with one skill, so the total is ten times the matches per level, whatever that
  // default is.
  EXPECT_EQ(defaults.options->Matches().size(), 10u * static_cast<std::size_t>(defaults.options->matches));

  Testing::TempDir folder;
  // The folder "new" does not exist yet, and the parser accepts it all the same.
  const auto parsed = ParseBalance({"--levels", "2-3", "--matches", "5", "--skill", "expert", "casual", "--jobs", "3",
                                    "--out", (folder.Path() / "new").string()});
  ASSERT_TRUE(parsed.options) << parsed.message;
  const App::Balance::BalancePlan& plan = *parsed.options;
  EXPECT_EQ(plan.jobs, 3);
  EXPECT_EQ(plan.out, folder.Path() / "new");
  const auto matches = plan.Matches();
  // Two levels, two skills and five seeds make 20 matches.
  ASSERT_EQ(matches.size(), 2u * 2u * 5u);
  // Level by level, skill by skill, seed by seed.
  const auto is = [](const App::Balance::MatchJob& job, int level, const char* skill, std::uint64_t seed) {
    return job.level == level && job.skill == skill && job.seed == seed;
  };
  EXPECT_TRUE(is(matches.front(), 2, "expert", 1));
  // Seeds start at 1 and change fastest: indexes 0 to 4 are expert's seeds 1 to 5, and index 5
  // starts casual at seed 1 again.
  EXPECT_TRUE(is(matches[4], 2, "expert", 5));
  EXPECT_TRUE(is(matches[5], 2, "casual", 1));
  EXPECT_TRUE(is(matches.back(), 3, "casual", 5));
  // A single number is a range of one level, so the last level follows it and does not stay at the
  // default 10.
  EXPECT_EQ(ParseBalance({"--levels", "7"}).options->lastLevel, 7);
}

TEST(BalanceCommand, RefusesBadValuesInOneLineNamingTheOption) {
  Testing::TempDir folder;
  const std::string file = (folder.Path() / "file").string();
  // A regular file under the name given to --out, for the case where the path exists but is no
  // folder.
  std::ofstream(file) << "x";
  // Each expected text is only the beginning of the message, so some cases spell it out in full
  // and others just name the option. The level cases cover a range starting below 1, a reversed
  // one, one past level 10 and one without an end.
  for (const auto& [arguments, expected] : std::vector<std::pair<std::vector<std::string>, std::string>>{
           {{"--levels", "0-3"}, "--levels: expected a level or a range of levels such as 1-10"},
           {{"--levels", "4-2"}, "--levels: expected"},
           {{"--levels", "1-11"}, "--levels: expected"},
           {{"--levels", "1-"}, "--levels: expected"},
           {{"--matches", "0"}, "--matches: expected a whole number from 1 to 100000, got \"0\""},
           {{"--matches", "-3"}, "--matches: expected"},
           {{"--jobs", "many"}, "--jobs: expected a whole number from 1 to 1024, got \"many\""},
           {{"--skill", "Casual"}, "--skill: expected one of expert, "},
           {{"--skill", "expert", "wizard"}, "--skill: expected one of expert, "},
           {{"--skill", "casual", "casual"}, "--skill: casual is given twice"},
           {{"--out", file}, "--out: " + file + " is not a directory"},
           {{"--out", ""}, "--out: expected a folder"},
           {{"--sheep"}, "The following argument was not expected: --sheep"},
       }) {
    const auto parsed = ParseBalance(arguments);
    EXPECT_FALSE(parsed.options) << arguments.front();
    EXPECT_EQ(parsed.exitCode, 2) << arguments.front();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(parsed.message.rfind(expected, 0), 0u) << parsed.message;
    EXPECT_EQ(parsed.message.find('\n'), std::string::npos) << parsed.message;
  }
}

}  // namespace
