/*
 * Hands the level's two pools to the field visitor under their field names.
 */
#include "game/core/PoolManager.h"

#include "engine/core/SceneObject.h"
#include "engine/pool/ObjectPool.h"

namespace Ravlin::Core {

void PoolManager::Fields(Engine::FieldVisitor& visitor) {
  visitor("pickupPool", pickupPool);
  visitor("projectilePool", projectilePool);
}

}  // namespace Ravlin::Core
