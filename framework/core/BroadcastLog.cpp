/*
 * Hands out the attached log, or a console log made on first use.
 */
#include "framework/core/BroadcastLog.h"

namespace Velkor::Core {

namespace {
Engine::Log* attached = nullptr;
}  // namespace

Engine::Log& BroadcastLog::Get() {
  if (attached != nullptr) return *attached;
  static Engine::Log console(true);
  return console;
}

void BroadcastLog::Attach(Engine::Log& log) { attached = &log; }

void BroadcastLog::Detach(const Engine::Log& log) {
  // A late detach must not drop a log attached since.
  if (attached == &log) attached = nullptr;
}

}  // namespace Velkor::Core
