// Ravlin: plays the game in a window, or headless on the virtual clock (see --help).
#include <cstdio>
#include <iostream>
#include <memory>
#include <string_view>

#include "app/cli/BalanceCommand.h"
#include "app/cli/CheckLevels.h"
#include "app/cli/RunCommandLine.h"
#include "app/game/GameScene.h"
#include "app/run/GameRunner.h"

// Picks one of three jobs by the first argument: checking levels, the balance command, or else
// playing the game with the parsed options. Each hands back its own exit code.
int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "check-levels")
    return App::CheckLevels({argv + 2, argv + argc}, std::cout);
  // Shifted by one, so the command finds its own name in the program's place.
  if (argc > 1 && std::string_view(argv[1]) == "balance") return App::BalanceCommand::Run(argc - 1, argv + 1);
  App::ParsedRunOptions parsed = App::RunCommandLine::Parse(argc, argv);
  // No options means stop here: exit code 0 prints to stdout, others to stderr.
  if (!parsed.options) {
    std::fprintf(parsed.exitCode == 0 ? stdout : stderr, "%s\n", parsed.message.c_str());
    return parsed.exitCode;
  }
  App::GameRunner runner(*parsed.options, std::make_unique<App::GameScene>(parsed.options->level));
  App::GameRunner::Result result = runner.Run();
  std::fprintf(result.exitCode == 0 ? stdout : stderr, "%s\n", result.summary.c_str());
  std::fflush(stdout);
  return result.exitCode;
}
