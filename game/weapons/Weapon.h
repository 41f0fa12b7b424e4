#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Ravlin::Core {
class PoolManager;
}

namespace Ravlin::WeaponSystem {

/// Fires projectiles from the level's projectile pool at `fireRate` shots per second, whatever the match.
class Weapon final : public Engine::Component {
public:
  /// Where projectiles appear and which way they fly.
  Engine::Ref<Engine::SceneObject> spawnPoint;
  float fireRate = 2.0f;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnFirstFrame() override;
  void OnFrame() override;

private:
  void Fire();

  Engine::Ref<Core::PoolManager> _poolManager;
  /// The share of the next shot accumulated.
  float _timer = 0.0f;
};

}  // namespace Ravlin::WeaponSystem
