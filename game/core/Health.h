#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/core/DamageData.h"
#include "game/core/DamageResultData.h"

namespace Ravlin::Core {

/// The health of a character: it takes damage records, reports what a hit did, and tells the other components
/// of its object about damage ("OnDamageHealthEvent") and death ("OnDieHealthEvent"). Dead is final.
class Health final : public Engine::Component {
public:
  /// Raised with the new health after every accepted change.
  Engine::Event<float> OnCurrentHealthChanged;
  /// Raised after every damage request, last.
  Engine::Event<DamageResultData> OnDamage;
  /// Raised once, when the health reaches 0.
  Engine::Event<> OnDie;

  float maxHealth = 100.0f;
  float initHealth = 100.0f;

  void Fields(Engine::FieldVisitor& visitor) override;

  float CurrentHealth() const { return _currentHealth; }
  bool IsAlive() const { return _isAlive; }

  /// Takes `damageData.DamageAmount` away (at most the health there is; a negative amount heals up to
  /// `maxHealth`). Order on a killing hit: health changed, `OnDie`, death message, damage message, `OnDamage`.
  DamageResultData Damage(DamageData damageData);
  /// A damage request of 10000 from the health's own object, at its position.
  void ForceDie();
  /// `CurrentHealth` over `maxHealth`; 0 when `maxHealth` is not positive.
  float GetHealthRatio() const;

protected:
  void OnCreate() override;

private:
  void SetHealth(float value);

  float _currentHealth = 0.0f;
  bool _isAlive = true;
};

}  // namespace Ravlin::Core
