#include "framework/core/VelkorTimeManager.h"

#include "engine/world/World.h"

namespace Velkor::Core {

void VelkorTimeManager::SetTimeScale(float timeScale) {
  World().Time().SetTimeScale(timeScale);
  // What the engine holds, so a refused scale is not reported as set.
  _currentTimeScale = World().Time().TimeScale();
}

void VelkorTimeManager::Setup(VelkorManager&) { _instance = this; }

}  // namespace Velkor::Core
