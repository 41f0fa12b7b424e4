#include "framework/core/EngineSettings.h"

#include "framework/core/VelkorManager.h"
#include "framework/core/VelkorSettings.h"

namespace Velkor::Core {

const VelkorSettings& EngineSettingsOrDefaults() {
  static const VelkorSettings defaults;
  VelkorManager* manager = VelkorManager::Instance();
  const VelkorSettings* settings = manager != nullptr ? manager->GetSettings() : nullptr;
  return settings != nullptr ? *settings : defaults;
}

}  // namespace Velkor::Core
