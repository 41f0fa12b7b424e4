/*
 * Turns the command line into the options of a run, or into the exit code and message that end it.
 * The parser library fills local texts first, and these are then checked one by one so that each
 * message can quote what was typed. The first problem found is returned at once. Files are tried
 * only after the plain values have passed, inputs before outputs, and a recording is opened last,
 * when it is known to be a regular file. A recording then sets the level, the seed and the skill's
 * name itself, which is why its option excludes those options.
 */
#include "app/cli/RunCommandLine.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>
#include <tuple>
#include <vector>

#include "app/cli/ParseWhole.h"
#include "app/cli/RunFiles.h"
#include "engine/application/Application.h"
#include "engine/log/Log.h"
#include "game/player/BotSkills.h"

namespace App {

namespace {

// The upper limit in the message comes from `T`, so `T` must be the type the text was parsed into.
// For `std::uint64_t` it reads 18446744073709551615.
template <class T>
std::string WholeNumberProblem(const std::string& option, const std::string& text) {
  return option + ": expected a whole number from 0 to " + std::to_string(std::numeric_limits<T>::max()) + ", got \"" +
         text + "\"";
}

/// "540x960" into a width and a height, both at least 1 and at most 16384.
bool ParseSize(std::string_view text, int& width, int& height) {
  const auto separator = text.find_first_of("xX");
  if (separator == std::string_view::npos) return false;
  int parsedWidth = 0;
  int parsedHeight = 0;
  // Both sides must be whole numbers to their last character: "540x960" gives 540 and 960, while
  // "x960" fails on its empty width and "540x960x" on the second separator left in the height.
  if (!ParseWhole(text.substr(0, separator), parsedWidth) || !ParseWhole(text.substr(separator + 1), parsedHeight)) {
    return false;
  }
  constexpr int largest = 16384;
  if (parsedWidth < 1 || parsedHeight < 1 || parsedWidth > largest || parsedHeight > largest) return false;
  // The caller's values are written only once both numbers have passed, so a refused text leaves
  // its defaults as they were.
  width = parsedWidth;
  height = parsedHeight;
  return true;
}

/// A level number whose file is there.
std::string CheckLevel(const std::string& text, int& level) {
  // `level` may already be overwritten when this fails, as with "0", so a caller may use it only
  // when the answer is empty. Every message here starts with "--level: ", which the replay branch
  // of `Parse` relies on when it cuts that prefix off.
  if (!ParseWhole(text, level) || level < 1) return "--level: expected a level number from 1, got \"" + text + "\"";
  const std::filesystem::path file = RunOptions::LevelFile(level);
  std::error_code error;
  // With the error code given, a file that is missing or can't be looked up answers false instead
  // of throwing.
  if (!std::filesystem::is_regular_file(file, error))
    return "--level: there is no level " + text + " (" + file.string() + ")";
  return {};
}

}  // namespace

namespace RunCommandLine {

// Reads the skills anew on each call and looks the name up among them. `problem` is written only
// when the name isn't found.
std::optional<Ravlin::Player::BotSkill> FindSkill(const std::string& name, std::string& problem) {
  // What is wrong in the skills' file is written as the run's log would: on standard error.
  Engine::Log log;
  const Ravlin::Player::BotSkills skills = Ravlin::Player::BotSkills::Read(log, Ravlin::Player::BotSkills::Folder);
  if (std::optional<Ravlin::Player::BotSkill> skill = skills.Find(name)) return skill;
  std::string known;
  // Joins the names with ", ", leaving it out before the first.
  for (const std::string& each : skills.Names()) known += (known.empty() ? "" : ", ") + each;
  problem = "--skill: expected one of " + known + ", got \"" + name + "\"";
  return std::nullopt;
}

ParsedRunOptions Parse(int argc, const char* const* argv) {
  RunOptions options;
  CLI::App app{"Ravlin: the number race. Plays in a window, or headless on a virtual clock."};
  app.add_flag("--headless", options.headless, "Run without a window, on the virtual clock");
  app.add_flag(
      "--autopilot", options.autopilot,
      "In the window, let the seeded autopilot (the player bot) play until the first key or touch (headless: always)");
  app.add_flag("--debug", options.debug,
               "Debug mode for developers: the service screen in the settings, and the game loop's log lines");
  // Numbers are taken as text, so that `ParseWhole` decides what is valid and the message can
  // quote the input. `seconds` is the exception: the parser library converts it, and a text that
  // is no number ends the run in `ReadCommandLine`. These variables are bound by reference and
  // have to outlive the parse.
  std::string frames;
  std::string seed;
  std::string skill{Ravlin::Player::BotSkill::Expert};
  double seconds = 0.0;
  std::string dataDir;
  std::string size;
  std::string screenshot;
  std::string level;
  std::string trace;
  std::string record;
  std::string replay;
  auto* framesOption = app.add_option("--frames", frames, "End the run after N frames");
  auto* secondsOption = app.add_option("--seconds", seconds, "End the run after S seconds of game time");
  // Two limits on the length of one run would compete, so giving both is a parse error with exit
  // code 2.
  framesOption->excludes(secondsOption);
  auto* dataDirOption =
      app.add_option("--data-dir", dataDir,
                     "Folder of the save file (default: the user's data folder; headless: a fresh temporary one)");
  auto* seedOption = app.add_option("--seed", seed, "Seed of the random source and the autopilot");
  auto* skillOption = app.add_option("--skill", skill,
                                     "How well the player bot plays: expert (default), or a model of a person such "
                                     "as casual or novice (" +
                                         std::string(Ravlin::Player::BotSkills::Folder) + ")");
  app.add_option("--size", size, "Window or screenshot size WxH (default 540x960)");
  app.add_option("--screenshot", screenshot,
                 "Run headless and write the last frame to this PNG file (without --frames, --seconds or --level: "
                 "once the match has run 2 s)");
  auto* levelOption = app.add_option(
      "--level", level, "Play level N; headless the player bot plays it until the match is decided (at most 180 s)");
  app.add_option("--trace", trace, "Write one JSON line per game event of the run to this file");
  auto* recordOption =
      app.add_option("--record", record, "Record the run's input to this file, to play it back with --replay");
  // A recording is played back on its level, so one can't be made without naming a level.
  recordOption->needs(levelOption);
  auto* replayOption = app.add_option("--replay", replay, "Play a recorded run back, headless, on its level and seed");
  // The recording brings its own level, seed and skill name, so a second value on the command line
  // would contradict it. Recording a playback is refused as well.
  replayOption->excludes(levelOption)->excludes(seedOption)->excludes(recordOption)->excludes(skillOption);

  // Holds a value only when the run ends here, with the help or a parse error. Past this line the
  // bound variables are filled and the options may be counted.
  if (auto ending = ReadCommandLine<RunOptions>(app, argc, argv)) return *ending;

  // The count tells an option that was given from one left out, so `--frames 0` is a limit of zero
  // frames and `--frames ""` is an error rather than no limit.
  if (framesOption->count() > 0) {
    std::int64_t count = 0;
    if (!ParseWhole(frames, count) || count < 0 || count > RunOptions::MostFrames) {
      return {std::nullopt, 2,
              "--frames: expected a whole number from 0 to " + std::to_string(RunOptions::MostFrames) +
                  " (a week), got \"" + frames + "\""};
    }
    options.frames = count;
  }
  if (seedOption->count() > 0 && !ParseWhole(seed, options.seed)) {
    return {std::nullopt, 2, WholeNumberProblem<std::uint64_t>("--seed", seed)};
  }
  // The skills' file is read only when a skill was named; otherwise `options.skill` stays as
  // `RunOptions` set it up.
  if (skillOption->count() > 0) {
    std::string problem;
    std::optional<Ravlin::Player::BotSkill> found = FindSkill(skill, problem);
    if (!found) return {std::nullopt, 2, problem};
    options.skill = std::move(*found);
  }
  if (secondsOption->count() > 0) {
    // The test for finite numbers is needed because NaN compares false with both limits and would
    // slip through.
    if (!std::isfinite(seconds) || seconds < 0.0 || seconds > RunOptions::MostSeconds) {
      return {std::nullopt, 2, "--seconds: must be a number from 0 to 604800 (a week)"};
    }
    options.seconds = seconds;
  }
  if (!size.empty() && !ParseSize(size, options.width, options.height)) {
    return {std::nullopt, 2, "--size: expected WxH with both between 1 and 16384, got \"" + size + "\""};
  }
  // An empty folder is refused here because the next step takes an empty text to mean that the
  // option was not given.
  if (dataDirOption->count() > 0 && dataDir.empty()) {
    return {std::nullopt, 2, "--data-dir: expected a folder, got an empty text"};
  }
  if (!dataDir.empty()) {
    options.dataDir = dataDir;
    // This check creates the folder when it is missing, so it has an effect on the disk and not
    // only an answer.
    if (std::string problem = RunFiles::CheckFolder({"--data-dir", options.dataDir}); !problem.empty())
      return {std::nullopt, 2, problem};
  }
  std::vector<NamedFile> outputs;
  if (!screenshot.empty()) {
    // The picture is drawn offscreen, of a run the autopilot plays.
    options.headless = true;
    options.screenshot = screenshot;
    outputs.push_back({"--screenshot", options.screenshot});
  }
  if (levelOption->count() > 0) {
    int number = 0;
    if (std::string problem = CheckLevel(level, number); !problem.empty()) return {std::nullopt, 2, problem};
    options.level = number;
  }
  // Both options follow the same steps, so the loop walks pointers to the typed text and to the
  // option it fills. An option that was given with an empty text is an error, not a run without
  // that file.
  for (auto [option, text, path] :
       {std::tuple{"--trace", &trace, &options.trace}, std::tuple{"--record", &record, &options.record}}) {
    if (app.count(option) == 0) continue;
    if (text->empty()) return {std::nullopt, 2, std::string(option) + ": expected a file, got an empty text"};
    *path = *text;
    outputs.push_back({option, *path});
  }
  std::vector<NamedFile> inputs;
  if (replayOption->count() > 0) inputs.push_back({"--replay", replay});
  // The user's own save folder is never a place for a run's output, whichever folder this run saves in.
  const std::vector<std::filesystem::path> dataFolders = {options.dataDir, Engine::Application::DefaultDataDirectory()};
  // Inputs come before outputs, because checking the outputs really writes to them.
  for (const NamedFile& input : inputs) {
    if (std::string problem = RunFiles::CheckInput(input); !problem.empty()) return {std::nullopt, 2, problem};
  }
  if (std::string problem = RunFiles::CheckOutputs(outputs, inputs, dataFolders); !problem.empty()) {
    return {std::nullopt, 2, problem};
  }
  // The recording is opened only now, after `CheckInput` has refused pipes and devices, on which
  // reading could block.
  if (replayOption->count() > 0) {
    std::string problem;
    options.replay = InputTape::Read(replay, problem);
    if (!options.replay) return {std::nullopt, 2, "--replay: " + problem};
    int number = 0;
    // The level named in the recording passes the same check as one typed by the user, since its
    // file may be gone by now. The "--level: " prefix is cut off so that the message names
    // `--replay`, the option the user gave.
    if (std::string missing = CheckLevel(std::to_string(options.replay->level), number); !missing.empty()) {
      return {std::nullopt, 2, "--replay: " + replay + " plays " + missing.substr(std::string("--level: ").size())};
    }
    // These overwrite what was set above. The exclusions declared with the option ensure that no
    // level or seed typed by the user is lost here.
    options.headless = true;
    options.level = number;
    options.seed = options.replay->seed;
    // The tape holds the input; the skill only says who played it.
    options.skill.name = options.replay->skill;
  }
  return {options, 0, {}};
}

}  // namespace RunCommandLine

}  // namespace App
