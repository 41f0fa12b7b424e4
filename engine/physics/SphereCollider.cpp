/*
 * Describes a sphere to the collider base with a Vector3 whose x carries the radius and whose
 * other two components stay zero.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace Engine {

SphereCollider::SphereCollider()
    : Collider(
          [](const Collider& self) { return Vector3(static_cast<const SphereCollider&>(self).radius, 0.0f, 0.0f); }) {}

void SphereCollider::Fields(FieldVisitor& visitor) {
  Collider::Fields(visitor);
  visitor("radius", radius);
}

Vector3 SphereCollider::ShapeDimensions(Vector3 scale) const {
  // A sphere has one radius, so the largest scale wins: radius 0.5 at scale (1, 3, 2) gives 1.5.
  return {Positive(radius, std::max({scale.x, scale.y, scale.z}), "radius"), 0.0f, 0.0f};
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vector3 dimensions) const {
  return std::make_unique<btSphereShape>(dimensions.x);
}

bool SphereCollider::Resize(btCollisionShape& shape, Vector3 dimensions) const {
  static_cast<btSphereShape&>(shape).setUnscaledRadius(dimensions.x);
  return true;
}

}  // namespace Engine
