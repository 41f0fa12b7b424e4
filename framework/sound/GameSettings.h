#pragma once

#include "engine/core/Component.h"

namespace Velkor::SaveSystem {
class SaveDataBool;
}

namespace Velkor::Core {

/// Applies the player's haptics switch and feedback-effects switch to the platform services.
class GameSettings : public Engine::Component {
public:
  static constexpr int ExecutionPriority = 100;

  /// Designer-set: on, haptic feedback is enabled.
  SaveSystem::SaveDataBool* hapticSettings = nullptr;
  /// Designer-set: on, the feedback player's effects track is unmuted.
  SaveSystem::SaveDataBool* sfxSettings = nullptr;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnEnabled() override;
  void OnFirstFrame() override;
  void OnDisabled() override;

private:
  void ApplyHaptics(bool enabled);
  void ApplySfx(bool audible);
  void ReportMissingSwitch(const char* field) const;
};

}  // namespace Velkor::Core
