/*
 * Decides once, on creation, and treats a missing manager, missing settings and debug mode off
 * alike: the whole object goes, not just this component.
 */
#include "game/ui/DebugModeOnly.h"

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "framework/core/VelkorManager.h"
#include "framework/core/VelkorSettings.h"

namespace Ravlin::UI {

void DebugModeOnly::OnCreate() {
  Velkor::Core::VelkorManager* manager = Velkor::Core::VelkorManager::Instance();
  const Velkor::Core::VelkorSettings* settings = manager != nullptr ? manager->GetSettings() : nullptr;
  if (settings == nullptr || !settings->DebugMode()) World().Destroy(Object());
}

}  // namespace Ravlin::UI
