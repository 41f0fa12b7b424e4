#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class ObjectPool;
}

namespace Ravlin::WeaponSystem {

/// A pooled projectile flying along its forward axis; a character it hits gains 1. It goes back to the
/// projectile pool when it hits anything or after `lifetime` seconds, so a firing weapon does not grow the scene.
class Projectile final : public Engine::Component {
public:
  /// Units per second.
  float speed = 10.0f;
  /// Seconds a projectile that hits nothing flies before it goes back to the pool.
  float lifetime = 5.0f;

  void Fields(Engine::FieldVisitor& visitor) override;

  /// The pool the projectile goes back to when it hides itself.
  void FiredFrom(Engine::ObjectPool& pool) { _pool = &pool; }

protected:
  void OnEnabled() override { _age = 0.0f; }
  void OnFrame() override;
  void OnContactBegin(Engine::Collider& other) override;

private:
  /// Hides the projectile: back to its pool, or simply hidden when it came from none.
  void Hide();

  Engine::Ref<Engine::ObjectPool> _pool;
  float _age = 0.0f;
};

}  // namespace Ravlin::WeaponSystem
