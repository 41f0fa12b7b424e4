#include "engine/log/ConsoleText.h"

#include <array>
#include <charconv>
#include <vector>

namespace Engine {

namespace {

constexpr std::string_view Opening = "<color=";
constexpr std::string_view Closing = "</color>";
constexpr std::string_view DefaultColour = "\x1b[39m";

struct NamedColour {
  std::string_view name;
  std::string_view escape;
};

constexpr std::array<NamedColour, 11> NamedColours{{
    {"black", "\x1b[30m"},
    {"red", "\x1b[31m"},
    {"green", "\x1b[32m"},
    {"yellow", "\x1b[33m"},
    {"blue", "\x1b[34m"},
    {"magenta", "\x1b[35m"},
    {"cyan", "\x1b[36m"},
    {"white", "\x1b[37m"},
    {"grey", "\x1b[90m"},
    {"gray", "\x1b[90m"},
    {"orange", "\x1b[38;5;208m"},
}};

/// The escape that sets `name` (a colour's name or "#RRGGBB", with or without quotes or an alpha); empty for one
/// the console does not know, which then keeps the colour it has.
std::string Escape(std::string_view name) {
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
  for (const NamedColour& colour : NamedColours) {
    if (colour.name == name) return std::string(colour.escape);
  }
  if (name.size() != 7 && name.size() != 9) return {};
  if (name.front() != '#') return {};
  std::array<int, 3> rgb{};
  for (std::size_t i = 0; i < rgb.size(); ++i) {
    const char* start = name.data() + 1 + 2 * i;
    const auto [end, error] = std::from_chars(start, start + 2, rgb[i], 16);
    if (error != std::errc() || end != start + 2) return {};
  }
  return "\x1b[38;2;" + std::to_string(rgb[0]) + ";" + std::to_string(rgb[1]) + ";" + std::to_string(rgb[2]) + "m";
}

}  // namespace

std::string ConsoleText(std::string_view text, bool colours) {
  std::string shown;
  shown.reserve(text.size());
  // The colours of the open tags, innermost last, so a closing tag gives the outer colour back.
  std::vector<std::string> open;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text.compare(i, Opening.size(), Opening) == 0) {
      const std::size_t end = text.find('>', i);
      if (end != std::string_view::npos) {
        open.push_back(Escape(text.substr(i + Opening.size(), end - i - Opening.size())));
        if (colours && !open.back().empty()) shown += open.back();
        i = end + 1;
        continue;
      }
    }
    if (text.compare(i, Closing.size(), Closing) == 0) {
      if (!open.empty()) open.pop_back();
      if (colours) {
        std::string_view outer = DefaultColour;
        for (auto colour = open.rbegin(); colour != open.rend(); ++colour) {
          if (!colour->empty()) {
            outer = *colour;
            break;
          }
        }
        shown += outer;
      }
      i += Closing.size();
      continue;
    }
    shown += text[i++];
  }
  const std::size_t last = shown.find_last_not_of(" \t");
  shown.erase(last == std::string::npos ? 0 : last + 1);
  // A line that leaves a colour open does not colour the next one.
  if (colours && !open.empty()) shown += DefaultColour;
  return shown;
}

}  // namespace Engine
