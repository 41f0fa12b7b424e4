#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A log line as the console shows it: its rich-text colour tags ("<color=green>", "<color=#FF8800>", "</color>")
/// become terminal colours when `colours` is set and are left out otherwise, and blanks at its end are dropped.
/// The log's own text keeps the tags.
std::string ConsoleText(std::string_view text, bool colours);

}  // namespace Engine
