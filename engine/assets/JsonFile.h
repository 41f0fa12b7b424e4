#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Log;

/// Designer files (assets, scenes, prefabs) are read alike: JSON with comments, within a size and a nesting
/// limit, every problem an error line that names the file, the place and what was wrong.
class JsonFile {
public:
  struct Limits {
    /// Larger files are not read; designer files are small, and this keeps a wrong one from taking the memory.
    std::uintmax_t bytes;
    /// Deeper nesting is not read; this keeps a wrong file from taking the stack.
    std::size_t depth;
    /// The kind of file, for error lines ("an asset file").
    const char* kind;
  };

  /// The text of the file at `path`, or nothing after an error line (too large, unreadable).
  static std::optional<std::string> Read(Log& log, const std::filesystem::path& path, const Limits& limits);
  /// The document in `text`, or nothing after an error line (too large, too deep, malformed); keys repeated in
  /// one object are reported and the later value is used.
  static std::optional<nlohmann::json> Parse(Log& log, const std::string& file, std::string_view text,
                                             const Limits& limits);
};

}  // namespace Engine
