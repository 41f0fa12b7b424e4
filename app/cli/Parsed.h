#pragma once

#include <CLI/CLI.hpp>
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

/// Reads the command line into `app`'s options: none when the run goes on, else the help (exit code 0) or the
/// one-line error (exit code 2) to end with.
template <class Options>
std::optional<Parsed<Options>> ReadCommandLine(CLI::App& app, int argc, const char* const* argv) {
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return Parsed<Options>{std::nullopt, 0, app.help()};
  } catch (const CLI::ParseError& error) {
    return Parsed<Options>{std::nullopt, 2, error.what()};
  }
  return std::nullopt;
}

}  // namespace App
