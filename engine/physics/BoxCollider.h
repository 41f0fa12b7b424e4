#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A box of `size` (full edge lengths, local units) around the collider's centre.
class BoxCollider final : public Collider {
public:
  Vector3 size = Vector3::One();

  BoxCollider();
  void Fields(FieldVisitor& visitor) override;

protected:
  Vector3 ShapeDimensions(Vector3 scale) const override;
  std::unique_ptr<btCollisionShape> MakeShape(Vector3 halfExtents) const override;
};

}  // namespace Engine
