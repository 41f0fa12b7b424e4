/*
 * Every change of health runs through one setter, which clamps, announces and detects death;
 * damage, healing and forced death only differ in the amount they pass.
 */
#include "game/core/Health.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "game/core/HealthMessages.h"

namespace Ravlin::Core {

namespace {

constexpr float ForcedDeathDamage = 10000.0f;

}  // namespace

void Health::Fields(Engine::FieldVisitor& visitor) {
  visitor("maxHealth", maxHealth);
  visitor("initHealth", initHealth);
}

void Health::OnCreate() { SetHealth(initHealth); }

void Health::SetHealth(float value) {
  if (!_isAlive) return;
  // A negative maximum counts as 0, since the clamp needs ordered bounds.
  _currentHealth = std::clamp(value, 0.0f, std::max(maxHealth, 0.0f));
  OnCurrentHealthChanged.Raise(_currentHealth);
  // Cleared before the death listeners run, so damage they deal in turn cannot cause a second
  // death.
  _isAlive = _currentHealth > 0.0f;
  if (_isAlive) return;
  OnDie.Raise();
  Object().SendMessage<IDieHealthEventHandler>([](IDieHealthEventHandler& handler) { handler.OnDieHealthEvent(); });
}

DamageResultData Health::Damage(DamageData damageData) {
  const float before = _currentHealth;
  // A hit of 50 on 30 health takes 30; a heal of 20 at 90 of 100 reports -10.
  SetHealth(_currentHealth - std::min(damageData.DamageAmount, _currentHealth));
  // What happened, not what was asked: a heal is capped at the maximum, a dead health changes nothing.
  DamageResultData result{std::move(damageData), before - _currentHealth, !_isAlive};
  Object().SendMessage<IDamageHealthEventHandler>(
      [&result](IDamageHealthEventHandler& handler) { handler.OnDamageHealthEvent(result); });
  OnDamage.Raise(result);
  return result;
}

void Health::ForceDie() { Damage({ForcedDeathDamage, &Object(), GetTransform().Position()}); }

float Health::GetHealthRatio() const { return maxHealth > 0.0f ? _currentHealth / maxHealth : 0.0f; }

}  // namespace Ravlin::Core
