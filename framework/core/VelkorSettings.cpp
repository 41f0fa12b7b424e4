/*
 * Hands each setting to the visitor under its member's name; a setting added to the class needs a
 * line here to be visited.
 */
#include "framework/core/VelkorSettings.h"

namespace Velkor::Core {

void VelkorSettings::Fields(Engine::FieldVisitor& visitor) {
  visitor("gameName", gameName);
  visitor("domain", domain);
  visitor("privacyPolicy", privacyPolicy);
  visitor("debugMode", debugMode);
  visitor("useDebugControl", useDebugControl);
  visitor("pauseOnLoseFocus", pauseOnLoseFocus);
}

}  // namespace Velkor::Core
