#pragma once

#include "engine/core/WorldInstance.h"

namespace Velkor::Core {

/// What reloads the active scene for the modules below the scene loader (the engine manager after a data reset):
/// the world's scene loader, from its set-up on.
class ISceneReloader {
public:
  virtual ~ISceneReloader() = default;

  /// The world's reloader; null before a scene loader is set up and once it is destroyed.
  static ISceneReloader* Instance() { return _instance.Get(); }

  /// Reloads the active scene behind the loader's cover.
  virtual void ReloadActiveScene() = 0;

protected:
  /// Makes `reloader` the world's reloader.
  static void Register(ISceneReloader* reloader) { _instance = reloader; }

private:
  static inline Engine::WorldInstance<ISceneReloader> _instance;
};

}  // namespace Velkor::Core
