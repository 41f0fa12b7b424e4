#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// `text` between double quotes, as error lines show names and values.
inline std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  quoted += text;
  quoted += '"';
  return quoted;
}

}  // namespace Engine
