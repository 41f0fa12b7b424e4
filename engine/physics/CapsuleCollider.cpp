/*
 * Scales the capsule's fields into dimensions along the axis `upright` selects, then builds the
 * Bullet shape from those dimensions alone.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace Engine {

CapsuleCollider::CapsuleCollider()
    : Collider([](const Collider& self) {
        const auto& capsule = static_cast<const CapsuleCollider&>(self);
        return Vector3(capsule.radius, capsule.height, capsule.upright ? 1.0f : 0.0f);
      }) {}

void CapsuleCollider::Fields(FieldVisitor& visitor) {
  Collider::Fields(visitor);
  visitor("radius", radius);
  visitor("height", height);
  visitor("upright", upright);
}

Vector3 CapsuleCollider::ShapeDimensions(Vector3 scale) const {
  // Length takes the scale along the capsule's axis, thickness the larger of the other two: scale
  // (1, 2, 3) passes 2 and 3 upright, 3 and 2 lying.
  if (upright) return CapsuleDimensions(radius, height, scale.y, std::max(scale.x, scale.z));
  Vector3 lying = CapsuleDimensions(radius, height, scale.z, std::max(scale.x, scale.y));
  lying.z = 2.0f;
  return lying;
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vector3 dimensions) const {
  return MakeCapsuleShape(dimensions);
}

}  // namespace Engine
