#pragma once

#include <optional>
#include <string>

namespace App {

/// Either options to run with, or the exit code and message of a run that ends here (help, or an error).
template <class Options>
struct Parsed {
  std::optional<Options> options;
  int exitCode = 0;
  std::string message;
};

}  // namespace App
