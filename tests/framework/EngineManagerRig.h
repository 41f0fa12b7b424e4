#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "framework/core/VelkorManager.h"
#include "framework/core/VelkorSettings.h"
#include "tests/support/TestWorld.h"

namespace Testing {

/// The framework's root object, built inactive so modules can be added below it before `Start` creates the
/// engine manager and sets them all up, as at the start of the game.
class EngineManagerRig {
public:
  explicit EngineManagerRig(TestWorld& world) : root(world.Create("Velkor")) {
    root.SetActive(false);
    manager = &root.AddComponent<Velkor::Core::VelkorManager>();
    manager->SetSettings(&settings);
  }

  /// A module on its own object below the root.
  template <class T>
  T& AddModule(const std::string& name) {
    return root.GetWorld().CreateObject(name, &root.GetTransform()).AddComponent<T>();
  }
  void Start() { root.SetActive(true); }

  Velkor::Core::VelkorSettings settings;
  Engine::SceneObject& root;
  Velkor::Core::VelkorManager* manager = nullptr;
};

}  // namespace Testing
