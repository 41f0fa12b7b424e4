#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class btCollisionObject;
class btCollisionShape;
class btRigidBody;

namespace Engine {

class BulletWorld;
class PhysicsBody;

/// Base of every collider: a shape local to its object's transform that follows it every physics step.
/// The layer is the object's layer. Sizes and flags are checked again every physics step, so a collider may
/// be configured right after it is added; one whose transform and fields did not change is left as it is.
class Collider : public Component {
  enum class Motion { Static, Kinematic, Dynamic };

protected:
  using MeasuresReader = Vector3 (*)(const Collider&);

private:
  // Declared ahead of the designer's fields, and those of the step's check last, so that the check every physics
  // step makes of every collider reads what it compares from as few cache lines as it can.
  std::unique_ptr<btCollisionShape> _shape;
  std::unique_ptr<btRigidBody> _body;
  Vector3 _dimensions;
  float _builtMass = 0.0f;
  bool _builtGravity = true;
  bool _reportedBadPosition = false;
  mutable bool _reportedBadSize = false;
  /// Non-zero while registered with the physics service; every registration gets a new one.
  std::uint32_t _id = 0;
  std::size_t _index = 0;
  PhysicsBody* _bodyComponent = nullptr;
  /// The object's transform, kept at hand for the check every physics step makes of every collider.
  const Transform* _transform = nullptr;
  MeasuresReader _measures;
  std::uint64_t _syncedVersion = 0;
  Vector3 _syncedMeasures;
  Vector3 _syncedCenter;
  Motion _motion = Motion::Static;
  bool _builtTrigger = false;
  bool _needsBuild = true;

public:
  /// A trigger blocks nothing; it reports contacts with moving colliders instead.
  bool isTrigger = false;
  /// The shape's centre in the object's local space.
  Vector3 center;

  Collider();
  ~Collider() override;

  void Fields(FieldVisitor& visitor) override;

  /// The loose body this collider moves with (on its object or a parent), or null for a static collider.
  PhysicsBody* AttachedBody() const;
  /// The shape's centre in world space.
  Vector3 WorldCenter() const;

  // Internal, for the physics service and the capsule controller.
  /// Non-zero while registered with the physics service; every registration gets a new one.
  std::uint32_t RegistrationId() const { return _id; }
  /// The Bullet object, or null while none is built.
  const btCollisionObject* BulletObject() const;
  /// Built as a solid collider that does not move with a body.
  bool IsStaticSolid() const { return _motion == Motion::Static && _body != nullptr && !_builtTrigger; }

protected:
  void OnEnabled() override;
  void OnDisabled() override;

  /// Reads the designer's measures of the shape (size, radius, height...) as they stand, packed in a vector; the
  /// shape is measured again only when they or the transform changed. Each kind of collider gives its own: a plain
  /// function rather than a virtual one, as every physics step reads the measures of every collider, and a virtual
  /// call would read one more cache line of each (the object's first).
  explicit Collider(MeasuresReader measures);
  Vector3 Measures() const { return _measures(*this); }
  /// The shape's measures in world units for the object's scale; a change rebuilds the shape.
  virtual Vector3 ShapeDimensions(Vector3 scale) const = 0;
  virtual std::unique_ptr<btCollisionShape> MakeShape(Vector3 dimensions) const = 0;
  /// Gives the built shape new measures where it is, so that a scale animation does not make the Bullet
  /// object again every step; false (the default) when the shape must be made anew.
  virtual bool Resize(btCollisionShape&, Vector3) const { return false; }
  /// The shape's world rotation: the object's by default.
  virtual Quaternion ShapeRotation() const;
  virtual bool IsController() const { return false; }
  /// A designer measure times the object's scale. The measure must be positive and finite (an error line naming
  /// the collider when it is not); the product is kept at least 0.001, silently, so an object an animation
  /// scales down to 0 keeps a tiny shape without a complaint.
  float Positive(float measure, float scale, const char* field) const;
  /// Capsule measures (radius, half length of the straight part, axis: 1 for y, 2 for z) for a capsule of
  /// `radius` and total `height` whose axis is scaled by `axisScale` and whose sides by `sideScale`.
  Vector3 CapsuleDimensions(float radius, float height, float axisScale, float sideScale) const;
  static std::unique_ptr<btCollisionShape> MakeCapsuleShape(Vector3 dimensions);

  // For a collider that places its own Bullet object (the capsule controller).
  /// Brings the Bullet object up to date with the component and its transform.
  void Sync(BulletWorld& world);
  btRigidBody& Body() const { return *_body; }
  const btCollisionShape& Shape() const { return *_shape; }
  /// The shape's measures as last built.
  Vector3 Dimensions() const { return _dimensions; }
  /// The transform version the Bullet object was last placed for.
  std::uint64_t SyncedVersion() const { return _syncedVersion; }
  void SetSyncedVersion(std::uint64_t version) { _syncedVersion = version; }

private:
  friend class Physics;
  friend class ContactTracker;
  friend class PhysicsBody;

  void Build(BulletWorld& world);
  void Release(BulletWorld* world);
  void PlaceBody();
  void WriteBackDynamic();
  Motion WantedMotion() const;
  PhysicsBody* FindBody() const;
  bool BodySettingsChanged() const;
  /// The Bullet object must be made again: never built, made a trigger or a solid, or its body changed.
  bool NeedsRebuild() const;
  /// Neither the transform nor the collider's own fields changed since the Bullet object was placed.
  bool Unchanged() const {
    return _transform->Version() == _syncedVersion && center == _syncedCenter && Measures() == _syncedMeasures;
  }
  /// Built without a body, and unchanged since: the step has nothing to do for it. Inline, as every physics step asks
  /// it of every collider, and most are such.
  bool StillAsPlaced() const {
    return _motion == Motion::Static && _bodyComponent == nullptr && !_needsBuild && isTrigger == _builtTrigger &&
           Unchanged();
  }
};

}  // namespace Engine
