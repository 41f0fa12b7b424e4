/*
 * Moves a projectile each frame and ends its flight on age or first contact. Both ways go through
 * Hide, which returns the object to the pool set by FiredFrom, or deactivates it when there is
 * none. Age restarts whenever the component is enabled.
 */
#include "game/weapons/Projectile.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/world/World.h"
#include "game/numbers/CharacterNumberController.h"

namespace Ravlin::WeaponSystem {

void Projectile::Fields(Engine::FieldVisitor& visitor) {
  visitor("speed", speed);
  visitor("lifetime", lifetime);
}

void Projectile::OnFrame() {
  const float deltaTime = World().Time().DeltaTime();
  GetTransform().Translate(GetTransform().Forward() * (speed * deltaTime));
  _age += deltaTime;
  if (_age >= lifetime) Hide();
}

void Projectile::OnContactBegin(Engine::Collider& other) {
  if (auto* controller = other.GetInParents<NumberSystem::CharacterNumberController>()) controller->AddNumber(1);
  Hide();
}

void Projectile::Hide() {
  if (Engine::ObjectPool* pool = _pool.Get()) {
    // Forgetting the pool before the release means a second Hide in the same flight cannot release
    // the object twice; FiredFrom sets the pool again for the next shot.
    _pool = nullptr;
    pool->Release(Object());
  } else {
    Object().SetActive(false);
  }
}

}  // namespace Ravlin::WeaponSystem
