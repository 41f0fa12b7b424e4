#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A capsule of `radius` and total `height` around the collider's centre, along the object's up axis
/// when `upright`, otherwise along its forward axis.
class CapsuleCollider final : public Collider {
public:
  float radius = 0.5f;
  float height = 2.0f;
  bool upright = true;

  CapsuleCollider();
  void Fields(FieldVisitor& visitor) override;

protected:
  Vector3 ShapeDimensions(Vector3 scale) const override;
  std::unique_ptr<btCollisionShape> MakeShape(Vector3 dimensions) const override;
};

}  // namespace Engine
