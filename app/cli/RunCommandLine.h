#pragma once

#include <optional>
#include <string>

#include "app/cli/Parsed.h"
#include "app/run/RunOptions.h"
#include "game/player/BotSkill.h"

namespace App {

using ParsedRunOptions = Parsed<RunOptions>;

/// The command line of a run of the game, read into the runner's `RunOptions`.
namespace RunCommandLine {

/// Reads the command line. Every bad value gives a one-line message naming the option and a non-zero code.
ParsedRunOptions Parse(int argc, const char* const* argv);
/// The player bot's skill of that name, from the designer data; nullopt with `problem` naming the option and the
/// known skills.
std::optional<Ravlin::Player::BotSkill> FindSkill(const std::string& name, std::string& problem);

}  // namespace RunCommandLine

}  // namespace App
