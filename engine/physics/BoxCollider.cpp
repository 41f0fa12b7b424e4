#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace Engine {

BoxCollider::BoxCollider()
    : Collider([](const Collider& self) { return static_cast<const BoxCollider&>(self).size; }) {}

void BoxCollider::Fields(FieldVisitor& visitor) {
  Collider::Fields(visitor);
  visitor("size", size);
}

Vector3 BoxCollider::ShapeDimensions(Vector3 scale) const {
  return {Positive(size.x, scale.x, "size.x") * 0.5f, Positive(size.y, scale.y, "size.y") * 0.5f,
          Positive(size.z, scale.z, "size.z") * 0.5f};
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vector3 halfExtents) const {
  auto box = std::make_unique<btBoxShape>(btVector3(halfExtents.x, halfExtents.y, halfExtents.z));
  // Bullet's margin lies inside the box; a thin box needs a thinner one to keep its true size.
  const float thinnest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
  box->setMargin(std::min(0.04f, thinnest * 0.5f));
  return box;
}

}  // namespace Engine
