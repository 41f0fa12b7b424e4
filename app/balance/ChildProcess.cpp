/*
 * Starts programs with posix_spawn, reaps them with waitpid and turns the raw wait status into an
 * exit status or a signal. Start returns a handle that holds just the process id; the caller
 * collects the end through WaitForAny or Wait. A child can be reaped once, so one that WaitForAny
 * has returned has no status left for Wait.
 */
#include "app/balance/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace App::Balance {

namespace {

ChildProcess::Ending EndingOf(int status) {
  ChildProcess::Ending ending;
  // At most one of the two applies: a child that exits with 3 gives {3, 0}, one killed by signal
  // 11 gives {0, 11}. That is why success needs both fields to be zero.
  if (WIFEXITED(status)) ending.exitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) ending.signal = WTERMSIG(status);
  return ending;
}

/// Opens `path` (or the null device) for writing as the child's descriptor `descriptor`.
int Redirect(posix_spawn_file_actions_t& actions, int descriptor, const std::filesystem::path& path) {
  const std::string target = path.empty() ? "/dev/null" : path.string();
  return posix_spawn_file_actions_addopen(&actions, descriptor, target.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
}

}  // namespace

std::string ChildProcess::Ending::Describe() const {
  if (signal != 0) return "killed by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
  return "exit status " + std::to_string(exitStatus);
}

std::optional<ChildProcess> ChildProcess::Start(const std::vector<std::string>& arguments,
                                                const std::filesystem::path& output,
                                                const std::filesystem::path& errors, std::string& problem,
                                                const std::filesystem::path& folder) {
  if (arguments.empty()) {
    problem = "no program to start";
    return std::nullopt;
  }
  // The pointers borrow the characters of `arguments`, and posix_spawnp needs the null pointer at
  // the end.
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int error = Redirect(actions, 1, output);
  if (error == 0) error = Redirect(actions, 2, errors);
  // File actions run in the order they were added, so relative output paths are opened from this
  // process's working folder before the child changes into `folder`.
  if (error == 0 && !folder.empty()) error = posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t id = 0;
  if (error == 0) error = posix_spawnp(&id, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The spawn functions return the error number instead of setting errno.
  if (error != 0) {
    problem = "cannot start " + arguments[0] + ": " + std::strerror(error);
    return std::nullopt;
  }
  return ChildProcess(id);
}

std::optional<std::pair<pid_t, ChildProcess::Ending>> ChildProcess::WaitForAny() {
  int status = 0;
  pid_t id = 0;
  do {
    id = waitpid(-1, &status, 0);
  } while (id < 0 && errno == EINTR);
  if (id < 0) return std::nullopt;
  return std::pair{id, EndingOf(status)};
}

ChildProcess::Ending ChildProcess::Wait() const {
  int status = 0;
  while (waitpid(_id, &status, 0) < 0) {
    // An interrupted wait is retried; another failure, such as a child already reaped, becomes
    // exit status 127 so that it cannot pass for success.
    if (errno != EINTR) return {127, 0};
  }
  return EndingOf(status);
}

std::string ChildProcess::LastLineOf(const std::filesystem::path& file) {
  std::ifstream input(file);
  std::string line;
  std::string last;
  while (std::getline(input, line)) {
    if (!line.empty()) last = line;
  }
  return last;
}

}  // namespace App::Balance
