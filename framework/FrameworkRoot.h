#pragma once

namespace Engine {
class Scene;
class SceneObject;
}  // namespace Engine

namespace Velkor {

class FrameworkDesign;

/// Assembles the framework's root object the same way for the game's first scene and for tests.
class FrameworkRoot {
public:
  /// Makes the root object "Velkor" in `scene`: the engine manager with its modules below it, in set-up order:
  /// the save-data module, the scene loader with its cover and progress display, the sound module with its two
  /// sources, the time manager, the wallets, the level counter, the scores and the items with their shops, then the
  /// toast and the question popup with their managers (the last modules, drawn over every screen since the root is
  /// kept across loads); and the game settings component. In a scene that is already loaded the manager starts once
  /// everything is in place.
  static Engine::SceneObject& Build(Engine::Scene& scene, const FrameworkDesign& design);
};

}  // namespace Velkor
