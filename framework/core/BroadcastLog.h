#pragma once

#include "engine/log/Log.h"

namespace Velkor::Core {

/// The log the broadcast channels write their lines to. The channels are process-wide while logs belong to
/// worlds, so the engine manager attaches its world's log; before that, lines go to a console log.
class BroadcastLog {
public:
  static Engine::Log& Get();
  static void Attach(Engine::Log& log);
  /// Detaches `log` when it is the attached one (a world going away), and leaves any other alone.
  static void Detach(const Engine::Log& log);
};

}  // namespace Velkor::Core
