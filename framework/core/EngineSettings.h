#pragma once

namespace Velkor::Core {

class VelkorSettings;

/// The engine manager's settings, or the settings' defaults when there is no manager or it has none (the
/// manager has then written its error line), so the game loop never reads a missing asset.
const VelkorSettings& EngineSettingsOrDefaults();

}  // namespace Velkor::Core
