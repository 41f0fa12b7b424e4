/*
 * Turns the command's arguments into a list of level files, checks them one after another and
 * writes the faults with a closing total. The whole argument list is read before any file is
 * opened, so a help request, an unknown option or a folder without levels ends the command with no
 * file checked. Each file is first read by the game's own reader, whose error lines count as
 * faults, and a level that could be read then goes to the audit. The fault counts alone decide
 * between exit status 0 and 1 once checking has begun.
 */
#include "app/cli/CheckLevels.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

#include "engine/log/Log.h"
#include "game/LevelFile.h"
#include "game/level/LevelAudit.h"
#include "game/level/LevelData.h"

namespace App {

namespace {

constexpr const char* ShippedLevels = "content/levels";
constexpr const char* Usage =
    "Usage: ravlin check-levels [FILES]\n"
    "Checks level files (for a folder its Level1.json, Level2.json, ...; by default those of content/levels):\n"
    "what the game reads, then that each can be won and is fair: every stage lets the player carry the price of\n"
    "its cheapest bridge, every equation gate's result can be reached with its stage's tokens, nothing stands\n"
    "inside a wall or off the floors, every stage has an exit that leads on and every open edge leads onto a\n"
    "bridge, gate, walkway or floor.\n"
    "One line per fault; exit status 0 when all pass, 1 otherwise.";

/// The number in a name such as "Level10", for ordering; nullopt when it ends in none.
std::optional<int> NumberIn(const std::string& stem) {
  // Walks back from the end over the digits. For "Level10" it stops at 5, so the text from there
  // on is "10".
  std::size_t digits = stem.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(stem[digits - 1])) != 0) --digits;
  // At most six digits are taken, so the largest number is 999999 and `stoi` can neither overflow
  // nor throw.
  if (digits == stem.size() || stem.size() - digits > 6) return std::nullopt;
  return std::stoi(stem.substr(digits));
}

/// The levels of `folder`, Level1.json, Level2.json, ... in the order of their numbers.
std::vector<std::filesystem::path> LevelFilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error code given, a folder that can't be opened yields no entries, and the callers
  // report the empty list.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::filesystem::path& path = entry.path();
    if (path.extension() == ".json" && path.stem().string().starts_with("Level") && NumberIn(path.stem().string())) {
      files.push_back(path);
    }
  }
  // The filter above let in names with a number only, so two real numbers are compared here.
  // Level2 comes before Level10, which sorting by text would turn round.
  std::sort(files.begin(), files.end(),
            [](const auto& a, const auto& b) { return NumberIn(a.stem().string()) < NumberIn(b.stem().string()); });
  return files;
}

/// Writes the faults of one file; returns how many.
std::size_t CheckFile(const std::filesystem::path& file, std::ostream& out) {
  if (file.extension() != ".json") {
    out << file.string() << ": expected a level file, whose name ends in .json\n";
    return 1;
  }
  Engine::Log log(false);
  const Engine::LogCapture& lines = log.Capture();
  const std::optional<Ravlin::LevelSystem::LevelData> level =
      Ravlin::LevelFile::Read(log, file.parent_path(), file.stem().string());
  std::size_t faults = 0;
  // Only the reader's error lines count as faults; lines of other levels are neither shown nor
  // counted.
  for (const Engine::LogLine& line : lines.Lines()) {
    if (line.level != Engine::LogLevel::Error) continue;
    out << line.text << "\n";
    ++faults;
  }
  // A level that could not be read counts as at least one fault even when no error line was
  // logged, otherwise the file would pass.
  if (!level) return std::max<std::size_t>(faults, 1);
  for (const Ravlin::LevelSystem::LevelFault& fault : Ravlin::LevelSystem::LevelAudit::Faults(*level)) {
    out << file.string() << ": " << fault.piece << ": " << fault.what << "\n";
    ++faults;
  }
  return faults;
}

}  // namespace

int CheckLevels(const std::vector<std::string>& arguments, std::ostream& out) {
  std::vector<std::filesystem::path> files;
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      out << Usage << "\n";
      return 0;
    }
    if (argument.starts_with("-")) {
      out << "check-levels: unknown option " << argument << " (ravlin check-levels --help)\n";
      return 2;
    }
    std::error_code error;
    // A path that doesn't exist is no directory either, so it is kept as a file and its fault is
    // reported when it is read.
    if (!std::filesystem::is_directory(argument, error)) {
      files.emplace_back(argument);
      continue;
    }
    const std::vector<std::filesystem::path> levels = LevelFilesIn(argument);
    if (levels.empty()) {
      out << "check-levels: no level files (Level1.json, ...) in " << argument << "\n";
      return 1;
    }
    files.insert(files.end(), levels.begin(), levels.end());
  }
  // The list can be empty here only when no arguments were given, since a named folder without
  // levels has already returned.
  if (files.empty()) files = LevelFilesIn(ShippedLevels);
  if (files.empty()) {
    out << "check-levels: no level files (Level1.json, ...) in " << ShippedLevels << "\n";
    return 1;
  }
  std::size_t faults = 0;
  std::size_t faulty = 0;
  for (const std::filesystem::path& file : files) {
    const std::size_t found = CheckFile(file, out);
    faults += found;
    // Counts files, while `faults` counts their faults: three faults in one of two files end as "3
    // faults in 1 of 2 levels".
    faulty += found > 0 ? 1 : 0;
  }
  if (faults == 0) {
    out << "check-levels: " << files.size() << (files.size() == 1 ? " level passes\n" : " levels pass\n");
    return 0;
  }
  out << "check-levels: " << faults << (faults == 1 ? " fault" : " faults") << " in " << faulty << " of "
      << files.size() << (files.size() == 1 ? " level\n" : " levels\n");
  return 1;
}

}  // namespace App
