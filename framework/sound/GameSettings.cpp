#include "framework/sound/GameSettings.h"

#include "engine/core/World.h"
#include "framework/save/SaveDataBool.h"

namespace Velkor::Core {

void GameSettings::OnEnabled() {
  if (hapticSettings != nullptr) {
    hapticSettings->OnValueChanged.Subscribe(this, &GameSettings::ApplyHaptics);
    ApplyHaptics(hapticSettings->CurrentValue());
  }
  if (sfxSettings != nullptr) {
    sfxSettings->OnValueChanged.Subscribe(this, &GameSettings::ApplySfx);
    ApplySfx(sfxSettings->CurrentValue());
  }
}

void GameSettings::OnFirstFrame() {
  if (hapticSettings != nullptr) ApplyHaptics(hapticSettings->CurrentValue());
  if (sfxSettings != nullptr) ApplySfx(sfxSettings->CurrentValue());
}

void GameSettings::OnDisabled() {
  if (hapticSettings != nullptr) hapticSettings->OnValueChanged.Unsubscribe(this, &GameSettings::ApplyHaptics);
  if (sfxSettings != nullptr) sfxSettings->OnValueChanged.Unsubscribe(this, &GameSettings::ApplySfx);
}

void GameSettings::ApplyHaptics(bool enabled) { World().Haptics().SetEnabled(enabled); }

void GameSettings::ApplySfx(bool audible) { World().Audio().SetEffectsMuted(!audible); }

void GameSettings::Fields(Engine::FieldVisitor& visitor) {
  visitor("hapticSettings", hapticSettings);
  visitor("sfxSettings", sfxSettings);
}

}  // namespace Velkor::Core
