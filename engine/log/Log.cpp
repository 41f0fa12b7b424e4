/*
 * Hands each line to the capture, to the listeners of onLine and to the console, in that order.
 * The three level methods all go through Write, where the capture and the console are optional.
 * Only the console gets the text with its colour tags converted.
 */
#include "engine/log/Log.h"

#include <spdlog/details/os.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/log/ConsoleText.h"

namespace Engine {

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  return std::any_of(_lines.begin(), _lines.end(), [&](const LogLine& line) {
    return line.level == level && line.text.find(fragment) != std::string::npos;
  });
}

// Counts lines, not occurrences: a line that holds the fragment twice adds one, and an empty
// fragment matches every line.
std::size_t LogCapture::Count(std::string_view fragment) const {
  return static_cast<std::size_t>(std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& line) {
    return line.text.find(fragment) != std::string::npos;
  }));
}

Log::Log(bool toConsole) { SetConsole(toConsole); }

Log::~Log() = default;

void Log::SetConsole(bool toConsole) {
  if (!toConsole) {
    _console.reset();
    return;
  }
  // A console that is already on keeps its logger.
  if (_console) return;
  // Each world has its own logger object, so two worlds in one program never share state.
  auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
  _console = std::make_shared<spdlog::logger>("ravlin", std::move(sink));
  // The colour range covers only the level, so a line reads "[warning] text" with just the word
  // coloured.
  _console->set_pattern("%^[%l]%$ %v");
  _console->set_level(spdlog::level::info);
  // The same test the sink makes for the colour of the level.
  _consoleColours = spdlog::details::os::in_terminal(stderr) && spdlog::details::os::is_color_terminal();
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

// Later calls return the same capture, so its users share the lines, and a Clear by one empties it
// for the others.
LogCapture& Log::Capture() {
  if (!_capture) _capture = std::make_unique<LogCapture>();
  return *_capture;
}

void Log::Write(LogLevel level, std::string_view text) {
  // Stored before the event is raised, so a listener that reads the capture finds this line in it.
  if (_capture) _capture->_lines.push_back({level, std::string(text)});
  onLine.Raise(level, text);
  if (!_console) return;
  const std::string shown = ConsoleText(text, _consoleColours);
  switch (level) {
    case LogLevel::Info:
      // The text is passed as an argument, not as the format, so braces in a log line print as
      // they are.
      _console->info("{}", shown);
      break;
    case LogLevel::Warning:
      _console->warn("{}", shown);
      break;
    case LogLevel::Error:
      _console->error("{}", shown);
      break;
  }
}

std::string Log::ExceptionLine(std::string_view what, const Component* component, std::string_view message) {
  std::string line = "Exception in ";
  line += what;
  if (component != nullptr) {
    line += " of ";
    line += component->Object().Name();
    line += " (";
    line += component->TypeName();
    line += ")";
  }
  line += ": ";
  line += message;
  return line;
}

}  // namespace Engine
