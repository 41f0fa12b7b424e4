#pragma once

#include <exception>
#include <string_view>

#include "engine/core/WorldContext.h"

namespace Engine {

class Component;
class Log;

/// How the engine calls into game code: an exception from a step, handler, routine or callback becomes an
/// error line naming the object and component, and the game goes on. The call runs with its world's
/// context current, so the code it reaches sees that world's state even when another world ran last here.
class Guard {
public:
  Guard(Log& log, WorldContext& context) : _log(&log), _context(&context) {}

  /// Runs `call`; `component` (may be null) and `step` name the call in the error line.
  template <class Call>
  void Run(const Component* component, std::string_view step, Call&& call) noexcept {
    const WorldContext::Enter entered(*_context);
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
  WorldContext* _context;
};

}  // namespace Engine
