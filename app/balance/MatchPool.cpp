/*
 * Keeps up to `_jobs` child processes playing at once and turns each one's trace or error file
 * into a MatchResult. The index of a match ties the steps together: it names the two scratch
 * files, is stored under the child's process id while it runs, and picks the slot of the result.
 * Because the file names hold no other mark than that index, two runs at the same time need
 * separate scratch folders.
 */
#include "app/balance/MatchPool.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <system_error>

namespace App::Balance {

// At least one job: with zero, the filling loop in Play would never start a child.
MatchPool::MatchPool(std::filesystem::path executable, int jobs, std::filesystem::path scratch)
    : _executable(std::move(executable)), _jobs(std::max(1, jobs)), _scratch(std::move(scratch)) {}

std::vector<std::string> MatchPool::Arguments(const MatchJob& match, const std::filesystem::path& trace) const {
  return {_executable.string(),
          "--headless",
          "--level",
          std::to_string(match.level),
          "--seed",
          std::to_string(match.seed),
          "--skill",
          match.skill,
          "--trace",
          trace.string()};
}

std::vector<MatchResult> MatchPool::Play(const std::vector<MatchJob>& matches, const Progress& progress) const {
  std::vector<MatchResult> results(matches.size());
  std::map<pid_t, std::size_t> running;
  std::size_t next = 0;
  std::size_t done = 0;
  const auto finish = [&](std::size_t index, MatchResult result) {
    results[index] = std::move(result);
    if (progress) progress(++done, matches.size());
  };
  while (done < matches.size()) {
    // Fills the free slots: with two jobs and three matches, 0 and 1 start at once and 2 follows
    // when either ends. A match that cannot start takes no slot.
    while (next < matches.size() && running.size() < static_cast<std::size_t>(_jobs)) {
      const std::size_t index = next++;
      std::string problem;
      const auto child =
          ChildProcess::Start(Arguments(matches[index], TraceFile(index)), {}, ErrorsFile(index), problem);
      if (child) {
        running.emplace(child->Id(), index);
      } else {
        finish(index, MatchResult::Failed(matches[index], problem));
      }
    }
    // The starts above failed, so WaitForAny would have no child of this pool to return.
    if (running.empty()) continue;
    const auto ended = ChildProcess::WaitForAny();
    if (!ended) {
      // Nothing left to wait for although children were counted running: they are lost, say so.
      for (const auto& [id, index] : running) finish(index, MatchResult::Failed(matches[index], "lost track of it"));
      running.clear();
      continue;
    }
    const auto found = running.find(ended->first);
    // WaitForAny reaps any child of the process, also one this pool did not start; such a child is
    // passed over.
    if (found == running.end()) continue;
    const std::size_t index = found->second;
    running.erase(found);
    finish(index, Read(matches[index], index, ended->second));
  }
  return results;
}

MatchResult MatchPool::Read(const MatchJob& match, std::size_t index, const ChildProcess::Ending& ending) const {
  MatchResult result;
  // The ending is checked before the trace, so a match that crashed halfway is failed even if it
  // left a partial trace.
  if (!ending.Succeeded()) {
    const std::string said = ChildProcess::LastLineOf(ErrorsFile(index));
    result = MatchResult::Failed(match, ending.Describe() + (said.empty() ? "" : ": " + said));
  } else if (std::ifstream trace(TraceFile(index)); trace) {
    result = MatchResult::FromTrace(match, trace);
  } else {
    result = MatchResult::Failed(match, "it left no trace");
  }
  // A long run plays thousands of matches: their files go as soon as they are read.
  std::error_code ignored;
  // The overload with an error code keeps a file that was never written, or cannot be removed,
  // from throwing.
  std::filesystem::remove(TraceFile(index), ignored);
  std::filesystem::remove(ErrorsFile(index), ignored);
  return result;
}

std::filesystem::path MatchPool::TraceFile(std::size_t index) const {
  return _scratch / ("match-" + std::to_string(index) + ".jsonl");
}

std::filesystem::path MatchPool::ErrorsFile(std::size_t index) const {
  return _scratch / ("match-" + std::to_string(index) + ".err");
}

}  // namespace App::Balance
