/*
 * Switches on debug mode in the "Settings" asset when the option was given, and does nothing if
 * the asset fails to load.
 */
#include "app/run/DebugMode.h"

#include "engine/assets/Assets.h"
#include "engine/world/World.h"
#include "framework/core/VelkorSettings.h"

namespace App {

void ApplyDebugOption(const RunOptions& options, Engine::World& world) {
  if (!options.debug) return;
  if (auto* settings = world.Assets().Load<Velkor::Core::VelkorSettings>("Settings")) settings->debugMode = true;
}

}  // namespace App
