/*
 * Adds four component types to the registry, each under the string a scene file names it by, so
 * changing a string breaks the scenes that use it.
 */
#include "game/ui/UiTypes.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/ui/DebugModeOnly.h"
#include "game/ui/LoseMenu.h"
#include "game/ui/WinMenu.h"
#include "game/ui/WinRewardDisplay.h"

namespace Ravlin::UI {

void RegisterUiTypes(Engine::Registry& registry) {
  registry.Components().Add<WinMenu>("WinMenu");
  registry.Components().Add<LoseMenu>("LoseMenu");
  registry.Components().Add<WinRewardDisplay>("WinRewardDisplay");
  registry.Components().Add<DebugModeOnly>("DebugModeOnly");
}

}  // namespace Ravlin::UI
