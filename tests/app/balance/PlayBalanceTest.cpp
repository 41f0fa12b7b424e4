#include "app/balance/BalancePlan.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TestWorld.h"

namespace {

/// Stands in for the game: it wins on seeds 1 and 4 (after seed + 1 seconds), crashes on seeds 2, 5 and 6 and
/// refuses to play seed 3, as a game that cannot load its level would.
constexpr const char* FakeGame = R"(#!/bin/sh
seed=$5
trace=$9
case "$seed" in
  2|5|6) kill -SEGV $$ ;;
  3) echo "no level loads" >&2; exit 1 ;;
esac
printf '{"frame":1,"time":0.0,"event":"action","action":"StartGame"}\n' > "$trace"
printf '{"frame":2,"time":%s.0,"event":"action","action":"WinGame"}\n' $((seed + 1)) >> "$trace"
)";

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream input(file);
  std::stringstream text;
  text << input.rdbuf();
  return text.str();
}

TEST(PlayBalance, CountsAndNamesEveryFailedMatchAndSaysSoInItsExitStatus) {
  Testing::TempDir folder;
  const std::filesystem::path game = folder.Path() / "fake-game";
  std::ofstream(game) << FakeGame;
  std::filesystem::permissions(game, std::filesystem::perms::owner_all);
  App::Balance::BalancePlan plan;
  plan.matches = 6;
  plan.jobs = 3;
  plan.out = folder.Path();

  std::FILE* output = std::tmpfile();
  ASSERT_NE(output, nullptr);
  EXPECT_EQ(App::Balance::PlayBalance(plan, game, output), 1);
  std::rewind(output);
  std::string printed;
  for (int c = std::fgetc(output); c != EOF; c = std::fgetc(output)) printed += static_cast<char>(c);
  std::fclose(output);

  EXPECT_NE(printed.find("Failed: level 1, skill expert, seeds 2, 5-6: killed by signal 11"), std::string::npos)
      << printed;
  EXPECT_NE(printed.find("Failed: level 1, skill expert, seed 3: exit status 1: no level loads"), std::string::npos)
      << printed;
  // Two wins of the two matches that played, decided after 2 and 5 s (medians of 3.5 and 4.7 s at 90 %).
  const std::string csv = ReadAll(folder.Path() / "balance.csv");
  EXPECT_NE(csv.find("\n1,expert,6,2,1.000,0.342,1.000,3.500,4.700,,0,0,0,0,0,4\n"), std::string::npos) << csv;
  EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / "balance.png"));
}

}  // namespace
