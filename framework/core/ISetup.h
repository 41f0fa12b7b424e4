#pragma once

namespace Engine {
class SceneObject;
}

namespace Velkor::Core {

class VelkorManager;

/// A framework module that the engine manager sets up at start-up and after a data reset.
class ISetup {
public:
  virtual ~ISetup() = default;
  /// Prepares the module: its own instance, keys, tables and listeners. Reads no other module.
  virtual void Setup(VelkorManager& engine) = 0;
  /// The scene object carrying the module.
  virtual Engine::SceneObject& ModuleObject() = 0;
};

}  // namespace Velkor::Core
