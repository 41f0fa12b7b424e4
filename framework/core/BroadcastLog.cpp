/*
 * Chooses the log afresh on each call; the console fallback is built once per thread, on first
 * use.
 */
#include "framework/core/BroadcastLog.h"

#include "engine/core/WorldContext.h"
#include "engine/world/World.h"

namespace Velkor::Core {

Engine::Log& BroadcastLog::Get() {
  if (Engine::World* world = Engine::WorldContext::Current().Owner()) return world->Log();
  thread_local Engine::Log console(true);
  return console;
}

}  // namespace Velkor::Core
