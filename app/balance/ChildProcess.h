#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace App::Balance {

/// A program started from an argument vector (never through a shell), its output sent to files.
class ChildProcess {
public:
  /// How a child ended: its exit status, or the signal that killed it.
  struct Ending {
    int exitStatus = 0;
    int signal = 0;

    bool Succeeded() const { return exitStatus == 0 && signal == 0; }
    /// "exit status 3", "killed by signal 11 (Segmentation fault)".
    std::string Describe() const;
  };

  /// Starts `arguments[0]` (a path, or a name looked up in PATH) with its standard output and error written to
  /// `output` and `errors` (empty: thrown away), in `folder` (empty: this process's working folder). None, with
  /// `problem` set, when it could not start.
  static std::optional<ChildProcess> Start(const std::vector<std::string>& arguments,
                                           const std::filesystem::path& output, const std::filesystem::path& errors,
                                           std::string& problem, const std::filesystem::path& folder = {});
  /// Waits for any child of this process to end; none when there is no child left to wait for.
  static std::optional<std::pair<pid_t, Ending>> WaitForAny();
  /// Waits for this child to end.
  Ending Wait() const;
  /// The last line that is not empty of a file a child wrote, such as the line with which it said why it failed.
  static std::string LastLineOf(const std::filesystem::path& file);

  pid_t Id() const { return _id; }

private:
  explicit ChildProcess(pid_t id) : _id(id) {}

  pid_t _id;
};

}  // namespace App::Balance
