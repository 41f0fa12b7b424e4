#pragma once

namespace Velkor::Core {

class VelkorSettings;

/// The settings' defaults, for components that must read settings before any are taken.
const VelkorSettings& DefaultSettings();

/// The engine manager's settings, or the settings' defaults when there is no manager or it has none (the
/// manager has then written its error line), so the game loop never reads a missing asset.
const VelkorSettings& EngineSettingsOrDefaults();

}  // namespace Velkor::Core
