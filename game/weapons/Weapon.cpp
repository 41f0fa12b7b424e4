/*
 * Accumulates game time into shots and spawns pooled projectiles at the spawn point. Each
 * projectile is told its pool after spawning, so that it can return there by itself.
 */
#include "game/weapons/Weapon.h"

#include "engine/core/SceneObject.h"
#include "engine/pool/ObjectPool.h"
#include "engine/world/World.h"
#include "game/core/PoolManager.h"
#include "game/weapons/Projectile.h"

namespace Ravlin::WeaponSystem {

void Weapon::Fields(Engine::FieldVisitor& visitor) {
  visitor("spawnPoint", spawnPoint);
  visitor("fireRate", fireRate);
}

void Weapon::OnFirstFrame() { _poolManager = Core::PoolManager::Instance(); }

void Weapon::OnFrame() {
  _timer += World().Time().DeltaTime() * fireRate;
  // At a rate of 2, the timer reaches 1 after 0.5 seconds. At most one shot leaves per frame.
  if (_timer >= 1.0f) Fire();
}

void Weapon::Fire() {
  // Reset before the checks, so a weapon that is not set up logs its error once per shot interval
  // and not on every frame.
  _timer = 0.0f;
  Engine::ObjectPool* pool = _poolManager ? _poolManager->ProjectilePool() : nullptr;
  if (pool == nullptr || !spawnPoint) {
    World().Log().Error("Weapon on " + Object().Name() + ": needs a spawn point and the level's projectile pool");
    return;
  }
  const Engine::Transform& from = spawnPoint->GetTransform();
  if (Engine::SceneObject* projectile = pool->Spawn(from.Position())) {
    projectile->GetTransform().SetRotation(Engine::Quaternion::LookRotation(from.Forward()));
    if (auto* flying = projectile->Get<Projectile>()) flying->FiredFrom(*pool);
  }
}

}  // namespace Ravlin::WeaponSystem
