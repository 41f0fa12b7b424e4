#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A sphere of `radius` (local units, scaled by the object's largest scale) around the collider's centre.
class SphereCollider final : public Collider {
public:
  float radius = 0.5f;

  SphereCollider();
  void Fields(FieldVisitor& visitor) override;

protected:
  Vector3 ShapeDimensions(Vector3 scale) const override;
  std::unique_ptr<btCollisionShape> MakeShape(Vector3 dimensions) const override;
  bool Resize(btCollisionShape& shape, Vector3 dimensions) const override;
};

}  // namespace Engine
