#pragma once

#include <string>

#include "engine/assets/Asset.h"

namespace Velkor::Core {

/// The game's settings asset ("type": "VelkorSettings" in asset files), loaded by the name "Settings" unless
/// the engine manager is given one.
class VelkorSettings : public Engine::Asset {
public:
  /// Carried for the game; no framework operation reads it.
  std::string gameName = "gameName";
  /// Carried for the game; no framework operation reads it.
  std::string domain = "com.company.game";
  /// The address `VelkorManager::OpenPrivacyPolicy()` opens.
  std::string privacyPolicy = "https://";
  /// Logs the actions broadcast by the game manager and the pause manager.
  bool debugMode = true;
  /// Enables the game manager's keyboard shortcuts.
  bool useDebugControl = true;
  /// Lets the pause manager pause when the application loses focus.
  bool pauseOnLoseFocus = true;

  const std::string& GameName() const { return gameName; }
  const std::string& Domain() const { return domain; }
  const std::string& PrivacyPolicy() const { return privacyPolicy; }
  bool DebugMode() const { return debugMode; }
  bool UseDebugControl() const { return useDebugControl; }
  bool PauseOnLoseFocus() const { return pauseOnLoseFocus; }

  void Fields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Velkor::Core
