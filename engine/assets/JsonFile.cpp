/*
 * Gets designer files from disk to a JSON document, turning each failure it detects into an error
 * line and an empty result. `Read` fetches the text; `Parse` checks size, then shape, then runs
 * the parser, so the parser only sees text within both limits. `Parse` measures the size again
 * because its text need not come from `Read`.
 */
#include "engine/assets/JsonFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets/JsonShape.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

/// "line L, column C" of the character at byte offset `position` (counted from 1) of `text`.
std::string LineAndColumn(std::string_view text, std::size_t position) {
  const std::size_t end = std::min(position > 0 ? position - 1 : 0, text.size());
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(end - lineStart + 1);
}

/// The parser's description of the problem, without its error number and own position.
std::string ParseProblem(std::string message) {
  const std::size_t number = message.find("] ");
  if (number != std::string::npos) message.erase(0, number + 2);
  const std::size_t column = message.find("column ");
  const std::size_t colon = column != std::string::npos ? message.find(": ", column) : std::string::npos;
  return colon != std::string::npos ? message.substr(colon + 2) : message;
}

bool WithinSizeLimit(Log& log, const std::string& file, std::uintmax_t bytes, const JsonFile::Limits& limits) {
  if (bytes <= limits.bytes) return true;
  log.Error(file + ": " + std::to_string(bytes) + " bytes, more than the " + std::to_string(limits.bytes) + " " +
            limits.kind + " may have; the file is not read");
  return false;
}

/// Reports what the parser would not: nesting too deep to read (the file is then skipped) and repeated keys.
bool CheckShape(Log& log, const std::string& file, std::string_view text, const JsonFile::Limits& limits) {
  const JsonShape shape = JsonShape::Scan(text, limits.depth);
  const auto at = [](JsonShape::Place place) {
    return "line " + std::to_string(place.line) + ", column " + std::to_string(place.column);
  };
  if (shape.tooDeep) {
    log.Error(file + ": nested deeper than " + std::to_string(limits.depth) + " levels at " + at(*shape.tooDeep) +
              "; the file is not read");
    return false;
  }
  for (const JsonShape::RepeatedKey& repeated : shape.repeatedKeys) {
    log.Error(file + ", " + at(repeated.place) + ": key \"" + repeated.key +
              "\" appears twice in one object; the later value is used");
  }
  return true;
}

}  // namespace

std::optional<std::string> JsonFile::Read(Log& log, const std::filesystem::path& path, const Limits& limits) {
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(path, error);
  // On failure `file_size` returns the largest possible number, so without testing `error` first a
  // missing file would be reported as too large.
  if (!error && !WithinSizeLimit(log, path.string(), bytes, limits)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  // An empty file sets the failure bit of `text`, not of `in`, so it passes as an empty string and
  // `Parse` reports it.
  text << in.rdbuf();
  if (error || !in) {
    log.Error(path.string() + " cannot be read");
    return std::nullopt;
  }
  return std::move(text).str();
}

std::optional<nlohmann::json> JsonFile::Parse(Log& log, const std::string& file, std::string_view text,
                                              const Limits& limits) {
  if (!WithinSizeLimit(log, file, text.size(), limits) || !CheckShape(log, file, text, limits)) return std::nullopt;
  try {
    // No callback, exceptions on, comments skipped.
    return nlohmann::json::parse(text, nullptr, true, true);
  } catch (const nlohmann::json::parse_error& error) {
    log.Error(file + ": malformed JSON at " + LineAndColumn(text, error.byte) + ": " + ParseProblem(error.what()));
  } catch (const nlohmann::json::exception& error) {
    // A number too large for any field; the message names it.
    log.Error(file + ": malformed JSON: " + ParseProblem(error.what()));
  }
  return std::nullopt;
}

}  // namespace Engine
