/*
 * Registers the demo's components by name; this has to happen before the scene file is built, and
 * a changed name here has to change in that file too.
 */
#include "app/demo/DemoTypes.h"

#include "app/demo/DemoPlayer.h"
#include "app/demo/DemoSliderSetting.h"
#include "app/demo/DemoToast.h"
#include "app/demo/DemoZone.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

namespace App {

void RegisterDemoTypes(Engine::Registry& registry) {
  auto& components = registry.Components();
  components.Add<DemoPlayer>("DemoPlayer");
  components.Add<DemoSliderSetting>("DemoSliderSetting");
  components.Add<DemoToast>("DemoToast");
  components.Add<DemoZone>("DemoZone");
}

}  // namespace App
