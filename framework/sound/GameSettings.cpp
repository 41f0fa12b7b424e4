/*
 * Keeps the world's haptics and effects mute in step with two saved switches. It applies their
 * current values on enabling and again on the first frame, and follows their change events in
 * between and afterwards. Disabling ends the listening but leaves the last applied state in place.
 */
#include "framework/sound/GameSettings.h"

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "framework/save/SaveDataBool.h"

namespace Velkor::Core {

void GameSettings::OnEnabled() {
  if (hapticSettings != nullptr) {
    hapticSettings->OnValueChanged.Subscribe(this, &GameSettings::ApplyHaptics);
    // Subscribing delivers no current value, so it is applied by hand; this also catches changes
    // made while the component was disabled.
    ApplyHaptics(hapticSettings->CurrentValue());
  }
  if (sfxSettings != nullptr) {
    sfxSettings->OnValueChanged.Subscribe(this, &GameSettings::ApplySfx);
    ApplySfx(sfxSettings->CurrentValue());
  }
}

void GameSettings::OnFirstFrame() {
  // Checked once here rather than on every enabling.
  if (hapticSettings != nullptr) {
    // Applied again because a switch reads false until it is loaded, and loading raises no event
    // that would correct an earlier reading.
    ApplyHaptics(hapticSettings->CurrentValue());
  } else {
    ReportMissingSwitch("hapticSettings");
  }
  if (sfxSettings != nullptr) {
    ApplySfx(sfxSettings->CurrentValue());
  } else {
    ReportMissingSwitch("sfxSettings");
  }
}

void GameSettings::ReportMissingSwitch(const char* field) const {
  World().Log().Error("GameSettings on " + Object().Name() + ": " + field +
                      " is not assigned; expected a saved switch (SaveDataBool). Nothing follows it.");
}

void GameSettings::OnDisabled() {
  if (hapticSettings != nullptr) hapticSettings->OnValueChanged.Unsubscribe(this, &GameSettings::ApplyHaptics);
  if (sfxSettings != nullptr) sfxSettings->OnValueChanged.Unsubscribe(this, &GameSettings::ApplySfx);
}

void GameSettings::ApplyHaptics(bool enabled) { World().Haptics().SetEnabled(enabled); }

// Inverted because the service takes a mute flag: a switch that is on gives
// SetEffectsMuted(false).
void GameSettings::ApplySfx(bool audible) { World().Audio().SetEffectsMuted(!audible); }

void GameSettings::Fields(Engine::FieldVisitor& visitor) {
  visitor("hapticSettings", hapticSettings);
  visitor("sfxSettings", sfxSettings);
}

}  // namespace Velkor::Core
