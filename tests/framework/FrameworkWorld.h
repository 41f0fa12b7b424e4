#pragma once

#include <utility>

#include "framework/FrameworkTypes.h"
#include "tests/support/TestWorld.h"

namespace Testing {

/// A test world that runs the framework: the framework's asset types are registered, as the game's runner does.
class FrameworkWorld : public TestWorld {
public:
  FrameworkWorld() { Velkor::RegisterFrameworkTypes(World().Types()); }
  explicit FrameworkWorld(Engine::World::Options options) : TestWorld(std::move(options)) {
    Velkor::RegisterFrameworkTypes(World().Types());
  }
};

}  // namespace Testing
