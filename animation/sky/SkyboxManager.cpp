#include "animation/sky/SkyboxManager.h"

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"

namespace GradientSkybox {

void SkyboxManager::OnFirstFrame() { StartRoutine(Cycle()); }

Engine::Routine SkyboxManager::Cycle() {
  // One wait, made once: a change of `delay` later on does not change the rhythm.
  auto wait = Engine::WaitSeconds(delay);
  while (true) {
    co_await wait;
    if (materials.empty()) {
      World().Log().Error("SkyboxManager on " + Object().Name() + ": no materials to cycle through; the sky stays");
      co_return;
    }
    // Kept within the list, so the count never runs out of range however long the game runs.
    const auto count = static_cast<std::int64_t>(materials.size());
    skyboxIndex = static_cast<std::int32_t>(((static_cast<std::int64_t>(skyboxIndex) + 1) % count + count) % count);
    if (Engine::Scene* scene = World().ActiveScene())
      scene->SetSkyMaterial(materials[static_cast<std::size_t>(skyboxIndex)]);
  }
}

void SkyboxManager::Fields(Engine::FieldVisitor& visitor) {
  visitor("materials", materials);
  visitor("delay", delay);
  visitor("skyboxIndex", skyboxIndex);
}

}  // namespace GradientSkybox
