/*
 * Keeps one Bullet rigid body in step with a collider component and its transform. Sync picks the
 * cheapest sufficient update: nothing, a new placement, a resize in place, or a full Build. Build
 * first calls Release, which hands a simulated body's velocity back to the PhysicsBody, then makes
 * the shape and body anew and restores that velocity. For simulated bodies the data also flows the
 * other way: WriteBackDynamic copies Bullet's pose into the transform and records its version, so
 * that the next Sync does not take it for an outside change.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/world/World.h"

namespace Engine {

namespace {

constexpr float SmallestMeasure = 1e-3f;

Vector3 AbsoluteScale(const Transform& transform) {
  const Vector3 scale = transform.LossyScale();
  return {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
}

}  // namespace

Collider::Collider(MeasuresReader measures) : _measures(measures) {}

Collider::~Collider() {
  // Only a world tearing down frees a registered collider; it reports nothing then.
  if (_id != 0 || _body != nullptr) World().Physics().Forget(*this);
}

void Collider::Fields(FieldVisitor& visitor) {
  visitor("isTrigger", isTrigger);
  visitor("center", center);
}

// While a rebuild is pending the cached body may be out of date, so the hierarchy is searched
// again.
PhysicsBody* Collider::AttachedBody() const { return _needsBuild ? FindBody() : _bodyComponent; }

PhysicsBody* Collider::FindBody() const {
  for (const SceneObject* object = &Object(); object != nullptr; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      auto* body = dynamic_cast<PhysicsBody*>(component.get());
      if (body != nullptr && !body->IsDestroyed() && body->IsActiveAndEnabled()) return body;
    }
  }
  return nullptr;
}

const btCollisionObject* Collider::BulletObject() const { return _body.get(); }

Vector3 Collider::WorldCenter() const { return GetTransform().TransformPoint(center); }

Quaternion Collider::ShapeRotation() const { return GetTransform().Rotation(); }

// A bad measure is replaced before scaling: -1 at scale 3 gives 0.003, while a good 0.5 at scale
// 0.001 is raised from 0.0005 to 0.001. The error is logged once per collider, whichever field
// caused it.
float Collider::Positive(float measure, float scale, const char* field) const {
  if (!std::isfinite(measure) || measure <= 0.0f) {
    if (!_reportedBadSize) {
      _reportedBadSize = true;
      World().Log().Error(TypeName() + " on " + Object().Name() + ": " + field +
                          " must be a positive, finite number; using 0.001 instead");
    }
    measure = SmallestMeasure;
  }
  const float scaled = measure * scale;
  return std::isfinite(scaled) && scaled >= SmallestMeasure ? scaled : SmallestMeasure;
}

// Radius 0.5 and height 2 at scale 1 give a half length of 1 - 0.5 = 0.5. With the sides scaled by
// 3 the radius is 1.5 and the half length stops at 0, which leaves a sphere.
Vector3 Collider::CapsuleDimensions(float radius, float height, float axisScale, float sideScale) const {
  const float scaledRadius = Positive(radius, 1.0f, "radius") * sideScale;
  const float scaledHeight = Positive(height, 1.0f, "height") * axisScale;
  return {scaledRadius, std::max(0.0f, scaledHeight * 0.5f - scaledRadius), 1.0f};
}

std::unique_ptr<btCollisionShape> Collider::MakeCapsuleShape(Vector3 dimensions) {
  const btScalar radius = std::max(dimensions.x, SmallestMeasure);
  // Bullet's capsule height runs between the centres of the two caps and leaves the caps out.
  const btScalar straight = 2.0f * dimensions.y;
  if (dimensions.z == 2.0f) return std::make_unique<btCapsuleShapeZ>(radius, straight);
  return std::make_unique<btCapsuleShape>(radius, straight);
}

void Collider::OnEnabled() { World().Physics().Register(*this); }

void Collider::OnDisabled() { World().Physics().Unregister(*this, true); }

// Reads _bodyComponent and its _driver, so Build calls it only after Release and FindBody have
// brought both up to date.
Collider::Motion Collider::WantedMotion() const {
  if (IsController()) return Motion::Kinematic;
  if (_bodyComponent == nullptr) return Motion::Static;
  if (_bodyComponent->isKinematic || &_bodyComponent->Object() != &Object()) return Motion::Kinematic;
  // A body is simulated through one collider; the others on its object follow the transform.
  const bool drives = _bodyComponent->_driver == nullptr || _bodyComponent->_driver == this;
  return drives ? Motion::Dynamic : Motion::Kinematic;
}

bool Collider::BodySettingsChanged() const {
  if (_motion != Motion::Dynamic) return false;
  return _bodyComponent->mass != _builtMass || _bodyComponent->useGravity != _builtGravity;
}

bool Collider::NeedsRebuild() const {
  if (_needsBuild || isTrigger != _builtTrigger) return true;
  // Without a body only a controller moves, and it always does.
  return _bodyComponent != nullptr && (WantedMotion() != _motion || BodySettingsChanged());
}

void Collider::Sync(BulletWorld& world) {
  if (NeedsRebuild()) {
    Build(world);
    return;
  }
  if (Unchanged()) return;
  // Stored even when the dimensions come out the same, so that a change without effect is not
  // measured again every step.
  _syncedMeasures = Measures();
  const Vector3 dimensions = ShapeDimensions(AbsoluteScale(GetTransform()));
  if (dimensions != _dimensions) {
    // A moving body's mass and inertia come from its shape, so only a shape without one changes in place.
    if (_motion == Motion::Dynamic || !Resize(*_shape, dimensions)) {
      Build(world);
      return;
    }
    _dimensions = dimensions;
  } else if (GetTransform().Version() == _syncedVersion && center == _syncedCenter) {
    return;
  }
  PlaceBody();
  // Bullet does not simulate a sleeping body, so one moved from outside must be woken.
  if (_motion == Motion::Dynamic) _body->activate(true);
  world.Moved(*_body);
}

void Collider::Build(BulletWorld& world) {
  // Must come first: Release needs the old _bodyComponent to hand back the velocity, and it clears
  // the _driver that WantedMotion reads below.
  Release(&world);
  _transform = &GetTransform();
  _needsBuild = false;
  _bodyComponent = FindBody();
  _motion = WantedMotion();
  _syncedMeasures = Measures();
  _dimensions = ShapeDimensions(AbsoluteScale(GetTransform()));
  _shape = MakeShape(_dimensions);

  btScalar mass = 0.0f;
  btVector3 inertia(0.0f, 0.0f, 0.0f);
  if (_motion == Motion::Dynamic) {
    _builtMass = _bodyComponent->mass;
    _builtGravity = _bodyComponent->useGravity;
    // _builtMass keeps the raw field, so a mass of -2 is simulated as 1 without looking changed at
    // every step.
    mass = std::isfinite(_builtMass) && _builtMass > 0.0f ? _builtMass : 1.0f;
    _shape->calculateLocalInertia(mass, inertia);
    _bodyComponent->_driver = this;
  }
  _body = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, _shape.get(), inertia));
  _body->setUserPointer(this);
  int flags = _body->getCollisionFlags();
  if (_motion == Motion::Kinematic) {
    // Bullet marks a body of zero mass as static, so that flag is cleared for a kinematic one.
    flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    _body->setActivationState(DISABLE_DEACTIVATION);
  }
  _builtTrigger = isTrigger;
  if (isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  _body->setCollisionFlags(flags);
  // Set before the body joins the world, because Bullet hands out world gravity when a body is
  // added.
  if (_motion == Motion::Dynamic && !_builtGravity) _body->setFlags(_body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  PlaceBody();
  // Otherwise Bullet would work out a kinematic body's first velocity from a jump starting at the
  // world origin.
  _body->setInterpolationWorldTransform(_body->getWorldTransform());
  world.Add(*_body);
  if (_motion == Motion::Dynamic) {
    _body->setLinearVelocity(ToBullet(_bodyComponent->_velocity));
    ++World().Physics()._dynamicBodies;
  }
}

void Collider::Release(BulletWorld* world) {
  if (_body == nullptr) return;
  if (_motion == Motion::Dynamic) {
    --World().Physics()._dynamicBodies;
    if (_bodyComponent != nullptr && _bodyComponent->_driver == this) {
      _bodyComponent->_velocity = FromBullet(_body->getLinearVelocity());
      _bodyComponent->_driver = nullptr;
    }
  }
  if (world != nullptr) world->Remove(*_body);
  // The body points to the shape, so it goes first.
  _body.reset();
  _shape.reset();
  // WriteBackDynamic then returns before it touches the missing body.
  _motion = Motion::Static;
}

void Collider::PlaceBody() {
  const Transform& transform = GetTransform();
  // Recorded even when the placement below is refused, so a bad pose is tried again only after
  // another change.
  _syncedVersion = transform.Version();
  _syncedCenter = center;
  const Vector3 position = transform.TransformPoint(center);
  const Quaternion rotation = ShapeRotation();
  // One infinite or NaN component is enough to make the sum non-finite.
  if (!position.IsFinite() || !std::isfinite(rotation.x + rotation.y + rotation.z + rotation.w)) {
    if (!_reportedBadPosition) {
      _reportedBadPosition = true;
      World().Log().Error(TypeName() + " on " + Object().Name() +
                          ": the position or rotation is not finite; the collider stays where it was");
    }
    return;
  }
  _body->setWorldTransform(
      btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position)));
}

void Collider::WriteBackDynamic() {
  if (_motion != Motion::Dynamic || !_body->isActive()) return;
  const btTransform& placed = _body->getWorldTransform();
  const btQuaternion turn = placed.getRotation();
  const Quaternion rotation(turn.x(), turn.y(), turn.z(), turn.w());
  Transform& transform = GetTransform();
  // Bullet's origin is the shape's centre, not the object's. With centre (0, 1, 0), scale 2 and no
  // turn, a body at height 5 puts the object at height 3.
  const Vector3 offset = rotation * Vector3::Scale(transform.LossyScale(), center);
  transform.SetPositionAndRotation(FromBullet(placed.getOrigin()) - offset, rotation);
  // Without this, Sync would see a moved transform and wake the body each step, so it could never
  // fall asleep.
  _syncedVersion = transform.Version();
}

}  // namespace Engine
