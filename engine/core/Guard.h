#pragma once

#include <exception>
#include <string_view>

namespace Engine {

class Component;
class Log;

/// How the engine calls into game code: an exception from a step, handler, routine or callback becomes an
/// error line naming the object and component, and the game goes on.
class Guard {
public:
  explicit Guard(Log& log) : _log(&log) {}

  /// Runs `call`; `component` (may be null) and `step` name the call in the error line.
  template <class Call>
  void Run(const Component* component, std::string_view step, Call&& call) noexcept {
    try {
      call();
    } catch (const std::exception& error) {
      Report(component, step, error.what());
    } catch (...) {
      Report(component, step, "unknown exception");
    }
  }

  /// Writes the error line of a failed call.
  void Report(const Component* component, std::string_view step, std::string_view message) noexcept;

private:
  Log* _log;
};

}  // namespace Engine
