#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What a quick scan of a JSON text (comments allowed) finds before it is parsed: whether its nesting goes
/// deeper than a limit, and keys repeated inside one object (which the parser would silently let the last one
/// win). Scanning takes no recursion and little memory, so any text can be scanned; a malformed text is left
/// to the parser to report.
struct JsonShape {
  struct Place {
    std::size_t line;
    std::size_t column;
  };
  struct RepeatedKey {
    /// As written between the quotes.
    std::string key;
    Place place;
  };

  /// Where an object or list first opens deeper than the limit; unset when none does. The scan stops there.
  std::optional<Place> tooDeep;
  std::vector<RepeatedKey> repeatedKeys;

  static JsonShape Scan(std::string_view text, std::size_t depthLimit);
};

}  // namespace Engine
