#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldInstance.h"

namespace Engine {
class ObjectPool;
}

namespace Ravlin::Core {

/// The object pools of one level.
class PoolManager final : public Engine::Component {
public:
  static constexpr int ExecutionPriority = -100;

  /// Nothing in the game takes tokens from it.
  Engine::Ref<Engine::ObjectPool> pickupPool;
  /// The weapons' projectiles.
  Engine::Ref<Engine::ObjectPool> projectilePool;

  void Fields(Engine::FieldVisitor& visitor) override;

  /// The registry created last, or null once it is destroyed.
  static PoolManager* Instance() { return _instance.Get(); }
  Engine::ObjectPool* PickupPool() const { return pickupPool.Get(); }
  Engine::ObjectPool* ProjectilePool() const { return projectilePool.Get(); }

protected:
  void OnCreate() override { _instance = this; }

private:
  static inline Engine::WorldInstance<PoolManager> _instance;
};

}  // namespace Ravlin::Core
