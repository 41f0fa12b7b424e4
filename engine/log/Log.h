#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"

namespace spdlog {
class logger;
}

namespace Engine {

class Component;

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

/// Keeps every line written while it is attached; tests assert on it.
class LogCapture {
public:
  const std::vector<LogLine>& Lines() const { return _lines; }
  /// True when a line of that level (any level when omitted) contains `fragment`.
  bool Contains(std::string_view fragment) const;
  bool Contains(LogLevel level, std::string_view fragment) const;
  std::size_t Count(std::string_view fragment) const;
  void Clear() { _lines.clear(); }

private:
  friend class Log;
  std::vector<LogLine> _lines;
};

/// The world's log. Texts are kept exactly, rich-text colour tags included; the console shows them as terminal
/// colours when standard error is a colour terminal, and leaves them out otherwise (`ConsoleText`).
class Log {
public:
  /// `toConsole` writes lines to standard error as well.
  explicit Log(bool toConsole = true);
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  void Info(std::string_view text);
  void Warning(std::string_view text);
  void Error(std::string_view text);
  /// Raised with every line as it is written.
  Event<LogLevel, std::string_view> onLine;

  /// Starts capturing every line written from now on; the capture lives as long as the log.
  LogCapture& Capture();
  void SetConsole(bool toConsole);

  /// "Exception in {what} of {object} ({component}): {message}": the line a guarded call writes.
  static std::string ExceptionLine(std::string_view what, const Component* component, std::string_view message);

private:
  void Write(LogLevel level, std::string_view text);

  std::shared_ptr<spdlog::logger> _console;
  bool _consoleColours = false;
  std::unique_ptr<LogCapture> _capture;
};

}  // namespace Engine
