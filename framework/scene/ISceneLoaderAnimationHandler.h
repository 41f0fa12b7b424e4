#pragma once

#include "engine/time/Routine.h"

namespace Velkor::SceneLoaderSystem {

/// The cover the scene loader plays around a load.
class ISceneLoaderAnimationHandler {
public:
  virtual ~ISceneLoaderAnimationHandler() = default;
  /// A routine that covers the screen; the loader waits until it has finished.
  virtual Engine::Routine FadeIn() = 0;
  /// A routine that uncovers the screen; the loader waits until it has finished.
  virtual Engine::Routine FadeOut() = 0;
};

}  // namespace Velkor::SceneLoaderSystem
