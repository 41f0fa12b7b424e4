#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/balance/ChildProcess.h"
#include "app/balance/MatchResult.h"

namespace App::Balance {

/// Plays matches in child processes of the game's own executable, headless, `jobs` at a time, each writing its
/// trace into a scratch folder. Results come back in the order of the jobs, whichever finished first, so the
/// same jobs give the same results on any number of cores.
class MatchPool {
public:
  /// Called after each finished match with how many are done and how many there are.
  using Progress = std::function<void(std::size_t done, std::size_t total)>;

  MatchPool(std::filesystem::path executable, int jobs, std::filesystem::path scratch);

  /// Plays every match; one that could not start, crashed, ended with a non-zero status or left no readable trace
  /// comes back failed, saying so.
  std::vector<MatchResult> Play(const std::vector<MatchJob>& matches, const Progress& progress) const;

private:
  /// The command line of one match.
  std::vector<std::string> Arguments(const MatchJob& match, const std::filesystem::path& trace) const;
  MatchResult Read(const MatchJob& match, std::size_t index, const ChildProcess::Ending& ending) const;
  std::filesystem::path TraceFile(std::size_t index) const;
  std::filesystem::path ErrorsFile(std::size_t index) const;

  std::filesystem::path _executable;
  int _jobs;
  std::filesystem::path _scratch;
};

}  // namespace App::Balance
