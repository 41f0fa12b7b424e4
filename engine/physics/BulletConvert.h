/*
 * Copies vectors component by component between the engine's type and Bullet's, with no change of
 * axes or units, and builds transforms from a position alone.
 */
#pragma once

#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/math/Vector3.h"

namespace Engine {

inline btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
/// An unrotated placement at `position`.
inline btTransform BulletTransformAt(Vector3 position) {
  return btTransform(btQuaternion::getIdentity(), ToBullet(position));
}

}  // namespace Engine
