#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/run/InputTape.h"
#include "game/player/BotSkill.h"

namespace App {

/// How one run of the game goes: a plain record the runner follows, as the command line (`RunCommandLine`) asks
/// for it.
struct RunOptions {
  bool headless = false;
  /// In the window, the seeded autopilot plays (it stops at the first input of a person). Headless runs
  /// always play with it.
  bool autopilot = false;
  /// Turns the settings' debug mode on for the run, whatever the settings asset says: the service screen with
  /// its money, data reset and tests, and the log lines of the game loop's actions.
  bool debug = false;
  /// Ends the run after this many frames; unset: no frame limit.
  std::optional<std::int64_t> frames;
  /// Ends the run after this much game time; unset: no time limit (30 s when headless without frames).
  std::optional<double> seconds;
  /// Empty: the user's own data directory.
  std::filesystem::path dataDir;
  std::uint64_t seed = 1;
  /// How well the player bot plays (`--skill`): the bot itself, or a model of a person from the designer data.
  Ravlin::Player::BotSkill skill;
  int width = 540;
  int height = 960;
  /// Empty: no screenshot. Otherwise the run is headless and its last frame is written here as a PNG.
  std::filesystem::path screenshot;
  /// The level to play, from 1. Headless (and in the window with the autopilot) the player bot plays it until the
  /// match is decided or `MatchSeconds` of game time have passed.
  std::optional<int> level;
  /// Empty: none. Otherwise one JSON line per game event of the run is written here.
  std::filesystem::path trace;
  /// Empty: none. Otherwise the run's input (a person's or the bot's) is recorded here, to be played back.
  std::filesystem::path record;
  /// Set: the run plays this recording back, headless, on its level and seed.
  std::optional<InputTape> replay;

  /// Game time a headless run plays when neither frames nor seconds are given.
  static constexpr double DefaultHeadlessSeconds = 30.0;
  /// Game time a match of `level` lasts at most when neither frames nor seconds are given, and a replay at most.
  static constexpr double MatchSeconds = 180.0;
  /// The longest run the command line can ask for: a week of game time, or as many frames at 60 a second.
  static constexpr double MostSeconds = 7.0 * 24.0 * 60.0 * 60.0;
  static constexpr std::int64_t MostFrames = static_cast<std::int64_t>(InputTape::MostFrames);
  /// Where the level files are.
  static constexpr const char* LevelsFolder = "content/levels";
  /// The file of level `level` (from 1) in `LevelsFolder`.
  static std::filesystem::path LevelFile(int level);
};

}  // namespace App
