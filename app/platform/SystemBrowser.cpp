#include "app/platform/SystemBrowser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>  // environ (glibc declares it for C++, which always builds with _GNU_SOURCE)

#include <chrono>
#include <thread>

namespace App {

bool OpenInSystemBrowser(const std::string& url, double waitSeconds) {
  std::string program = "xdg-open";
  std::string argument = url;
  char* arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (done < 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Still busy: the browser it started holds it. The child is reaped when the game ends.
  return true;
}

}  // namespace App
