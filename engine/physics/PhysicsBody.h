#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Collider;

/// A loose body. Not kinematic: Bullet simulates it through the first collider on its object and writes
/// the result back to the transform. Kinematic: it follows its transform and pushes what it meets.
/// Either way its colliders are the moving side of trigger contacts.
class PhysicsBody final : public Component {
public:
  /// Kilograms; zero or less is treated as 1.
  float mass = 1.0f;
  bool isKinematic = false;
  bool useGravity = true;

  ~PhysicsBody() override;

  void Fields(FieldVisitor& visitor) override;

  /// Units per second; zero for kinematic bodies.
  Vector3 Velocity() const;
  /// Ignored by kinematic bodies; wakes a resting body.
  void SetVelocity(Vector3 velocity);

protected:
  void OnEnabled() override;
  void OnDisabled() override;

private:
  friend class Collider;

  Collider* _driver = nullptr;
  Vector3 _velocity;
};

}  // namespace Engine
