#include "engine/physics/PhysicsBody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/world/World.h"

namespace Engine {

PhysicsBody::~PhysicsBody() {
  // A world tearing down frees components without switching them off, in its containers' order, which differs
  // between standard libraries: the collider this body still drives must not reach it once it is freed.
  if (_driver != nullptr) World().Physics().BodyChanged(*this);
}

void PhysicsBody::Fields(FieldVisitor& visitor) {
  visitor("mass", mass);
  visitor("isKinematic", isKinematic);
  visitor("useGravity", useGravity);
}

Vector3 PhysicsBody::Velocity() const {
  if (isKinematic) return Vector3::Zero();
  if (_driver != nullptr && _driver->_body != nullptr) return FromBullet(_driver->_body->getLinearVelocity());
  return _velocity;
}

void PhysicsBody::SetVelocity(Vector3 velocity) {
  if (!velocity.IsFinite()) {
    World().Log().Error("PhysicsBody on " + Object().Name() + ": the velocity must be finite; it stays as it was");
    return;
  }
  // Stored first, so that `Velocity` can return it while there is no Bullet body.
  _velocity = velocity;
  if (isKinematic || _driver == nullptr || _driver->_body == nullptr) return;
  _driver->_body->setLinearVelocity(ToBullet(velocity));
  // Bullet does not move a sleeping body, so the new velocity needs this wake-up.
  _driver->_body->activate(true);
}

void PhysicsBody::OnEnabled() { World().Physics().BodyChanged(*this); }

void PhysicsBody::OnDisabled() { World().Physics().BodyChanged(*this); }

}  // namespace Engine
