#include "framework/core/VelkorSettings.h"

#include "engine/assets/Assets.h"

namespace Velkor::Core {

namespace {
const Engine::AssetRegistration<VelkorSettings> registration("VelkorSettings");
}  // namespace

void VelkorSettings::Fields(Engine::FieldVisitor& visitor) {
  visitor("gameName", gameName);
  visitor("domain", domain);
  visitor("privacyPolicy", privacyPolicy);
  visitor("debugMode", debugMode);
  visitor("useDebugControl", useDebugControl);
  visitor("pauseOnLoseFocus", pauseOnLoseFocus);
}

}  // namespace Velkor::Core
