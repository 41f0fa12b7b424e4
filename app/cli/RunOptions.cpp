/*
 * Reads a run's options from the command line in two steps: the parser library fills local
 * variables, then each value is checked and copied into the options. The result holds either the
 * options with exit code 0, or no options with a message and a code, 0 for the help and 2 for an
 * error. The data folder and the screenshot path are tried on disk after the plain values have
 * passed, so that a run doesn't fail on them at its end.
 */
#include "app/cli/RunOptions.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <fstream>
#include <system_error>

namespace App {

namespace {

/// "540x960" into a width and a height, both at least 1 and at most 16384.
bool ParseSize(const std::string& text, int& width, int& height) {
  const auto separator = text.find_first_of("xX");
  if (separator == std::string::npos) return false;
  // `stol` throws when there are no digits or the number doesn't fit a `long`; both end in the
  // handler below as a plain refusal.
  try {
    std::size_t widthEnd = 0;
    std::size_t heightEnd = 0;
    const std::string widthText = text.substr(0, separator);
    const std::string heightText = text.substr(separator + 1);
    const long parsedWidth = std::stol(widthText, &widthEnd);
    const long parsedHeight = std::stol(heightText, &heightEnd);
    // `stol` stops at the first character that is no digit, so the end positions must match the
    // lengths. In "540px960" the width text is "540p", of which only 3 of 4 characters are read,
    // and the size is refused.
    if (widthEnd != widthText.size() || heightEnd != heightText.size()) return false;
    constexpr long largest = 16384;
    // The range is checked while the values are still `long`, so the casts to `int` below can't
    // lose anything.
    if (parsedWidth < 1 || parsedHeight < 1 || parsedWidth > largest || parsedHeight > largest) return false;
    width = static_cast<int>(parsedWidth);
    height = static_cast<int>(parsedHeight);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

/// The data directory must exist as a folder we can write to, or be creatable.
std::string CheckDataDir(const std::filesystem::path& dir) {
  std::error_code error;
  // A path that exists as something other than a folder gets its own message here, before the
  // attempt to create it.
  if (std::filesystem::exists(dir, error) && !std::filesystem::is_directory(dir, error)) {
    return "--data-dir: " + dir.string() + " is not a directory";
  }
  // Creates missing parents as well; a folder that is already there is no error.
  std::filesystem::create_directories(dir, error);
  if (error) return "--data-dir: cannot create " + dir.string() + ": " + error.message();
  // Creating a file is the real test for write access. The inner block closes it before it is
  // removed again.
  const std::filesystem::path probe = dir / ".ravlin-write-check";
  {
    std::ofstream file(probe);
    if (!file) return "--data-dir: cannot write in " + dir.string();
  }
  std::filesystem::remove(probe, error);
  return {};
}

/// The screenshot is written at the end of the run; find an unwritable path before playing, not after.
std::string CheckScreenshotPath(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return "--screenshot: " + path.string() + " is a directory";
  // Must be asked before the file is opened, because opening creates it and the answer would then
  // be yes every time.
  const bool existed = std::filesystem::exists(path, error);
  {
    // Append mode leaves an earlier picture at this path untouched if the run ends before a new
    // one is written.
    std::ofstream file(path, std::ios::app | std::ios::binary);
    if (!file) return "--screenshot: cannot write " + path.string();
  }
  // Only a file that this check itself created is removed.
  if (!existed) std::filesystem::remove(path, error);
  return {};
}

}  // namespace

ParsedRunOptions RunOptions::Parse(int argc, const char* const* argv) {
  RunOptions options;
  CLI::App app{"Ravlin: the number race. Plays in a window, or headless on a virtual clock."};
  app.add_flag("--headless", options.headless, "Run without a window, on the virtual clock");
  app.add_flag("--autopilot", options.autopilot,
               "In the window, let the seeded autopilot play until the first key or touch (headless: always)");
  // These locals receive the raw values, so a limit reaches the options only after its check. The
  // flags and the seed are bound to `options` directly.
  std::int64_t frames = 0;
  double seconds = 0.0;
  std::string dataDir;
  std::string size;
  std::string screenshot;
  auto* framesOption = app.add_option("--frames", frames, "End the run after N frames");
  auto* secondsOption = app.add_option("--seconds", seconds, "End the run after S seconds of game time");
  // A run has one limit at most; giving both is a parse error.
  framesOption->excludes(secondsOption);
  app.add_option("--data-dir", dataDir,
                 "Folder of the save file (default: the user's data folder; headless: a fresh temporary one)");
  app.add_option("--seed", options.seed, "Seed of the random source and the autopilot");
  app.add_option("--size", size, "Window or screenshot size WxH (default 540x960)");
  app.add_option("--screenshot", screenshot, "Write the last frame to this PNG file");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return {std::nullopt, 0, app.help()};
  } catch (const CLI::ParseError& error) {
    return {std::nullopt, 2, error.what()};
  }

  // Zero is a valid limit and also the variable's starting value, so only the count shows whether
  // the option was given.
  if (framesOption->count() > 0) {
    if (frames < 0) return {std::nullopt, 2, "--frames: must be 0 or more, not " + std::to_string(frames)};
    options.frames = frames;
  }
  if (secondsOption->count() > 0) {
    // NaN is not less than zero, so the sign test alone would let it pass.
    if (!std::isfinite(seconds) || seconds < 0.0) {
      return {std::nullopt, 2, "--seconds: must be a finite number of 0 or more"};
    }
    options.seconds = seconds;
  }
  // An empty text counts as no size given, and the default width and height stay.
  if (!size.empty() && !ParseSize(size, options.width, options.height)) {
    return {std::nullopt, 2, "--size: expected WxH with both between 1 and 16384, got \"" + size + "\""};
  }
  if (!dataDir.empty()) {
    options.dataDir = dataDir;
    // Creates the folder when it is missing, which is why the values that need no disk access are
    // checked before it.
    if (std::string problem = CheckDataDir(options.dataDir); !problem.empty()) return {std::nullopt, 2, problem};
  }
  if (!screenshot.empty()) {
    options.screenshot = screenshot;
    if (std::string problem = CheckScreenshotPath(options.screenshot); !problem.empty()) {
      return {std::nullopt, 2, problem};
    }
  }
  return {options, 0, {}};
}

}  // namespace App
