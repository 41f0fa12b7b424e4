#pragma once

#include <memory>

#include "engine/world/World.h"

namespace Testing {

/// Options for a quiet world whose frames are 0.1 s long, so tween times read as whole frames.
inline Engine::World::Options TenthSecondFrames() {
  Engine::World::Options options;
  options.logToConsole = false;
  options.clock = std::make_unique<Engine::VirtualClock>(0.1);
  return options;
}

}  // namespace Testing
