#include "engine/core/Guard.h"

#include "engine/log/Log.h"

namespace Engine {

void Guard::Report(const Component* component, std::string_view step, std::string_view message) noexcept {
  try {
    _log->Error(Log::ExceptionLine(step, component, message));
  } catch (...) {
    // Nothing more can be done when even the log fails.
  }
}

}  // namespace Engine
