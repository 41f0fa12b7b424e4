#pragma once

#include <charconv>
#include <string_view>
#include <system_error>

namespace App {

/// A whole number in decimal that fits `T`, with nothing before or after it.
template <class T>
bool ParseWhole(std::string_view text, T& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return !text.empty() && error == std::errc() && stop == end;
}

}  // namespace App
