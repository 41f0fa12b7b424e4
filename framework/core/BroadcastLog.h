#pragma once

#include "engine/log/Log.h"

namespace Velkor::Core {

/// The log the broadcast channels write their lines to: the log of the world running on this thread, or,
/// outside every world, a console log.
class BroadcastLog {
public:
  static Engine::Log& Get();
};

}  // namespace Velkor::Core
