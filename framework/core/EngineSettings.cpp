/*
 * Looks the settings up afresh on each call and falls back to one shared object holding the
 * defaults.
 */
#include "framework/core/EngineSettings.h"

#include "framework/core/VelkorManager.h"
#include "framework/core/VelkorSettings.h"

namespace Velkor::Core {

const VelkorSettings& DefaultSettings() {
  // Built on the first call and kept until the program exits, so references to it stay valid.
  static const VelkorSettings defaults;
  return defaults;
}

const VelkorSettings& EngineSettingsOrDefaults() {
  VelkorManager* manager = VelkorManager::Instance();
  const VelkorSettings* settings = manager != nullptr ? manager->GetSettings() : nullptr;
  return settings != nullptr ? *settings : DefaultSettings();
}

}  // namespace Velkor::Core
