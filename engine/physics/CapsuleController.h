#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/CapsuleQueries.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ControllerHit.h"
#include "engine/physics/SlideSolver.h"

namespace Engine {

/// A kinematic upright capsule moved by displacements. A move sweeps the capsule, stops `skinWidth` short
/// of what it meets and slides along it, so it never passes through a wall however thin or fast. Surfaces
/// steeper than `slopeLimit` are walls. Every collider touched during a move is reported to the components
/// of the controller's object (`OnControllerHit`) once the move is done. Triggers never block it; the ones it
/// crosses within a move still get their contact. The capsule stays upright whatever its object's rotation,
/// and it is always solid (`isTrigger` does not apply to it). A move that starts inside a collider first
/// pushes the capsule out. The slide itself is a `SlideSolver`; the Bullet queries it runs are `CapsuleQueries`.
class CapsuleController final : public Collider {
public:
  float radius = 0.5f;
  /// Total height, caps included.
  float height = 2.0f;
  float skinWidth = 0.08f;
  /// Degrees.
  float slopeLimit = 45.0f;

  CapsuleController();
  void Fields(FieldVisitor& visitor) override;

  /// Moves by `displacement` (world units) as far as the colliders around allow. A displacement that is not
  /// finite is refused with an error line and counts as no move; one longer than 10 000 units is shortened to
  /// that length, so every move is swept.
  CollisionFlags Move(Vector3 displacement);
  /// True when the last move ended on ground no steeper than `slopeLimit`.
  bool IsGrounded() const { return HasFlag(_flags, CollisionFlags::Below); }
  CollisionFlags Flags() const { return _flags; }
  /// The displacement the last move actually made, divided by the frame's time step.
  Vector3 Velocity() const { return _step > 0.0f ? _moved / _step : Vector3::Zero(); }

protected:
  Vector3 ShapeDimensions(Vector3 scale) const override;
  std::unique_ptr<btCollisionShape> MakeShape(Vector3 dimensions) const override;
  Quaternion ShapeRotation() const override { return Quaternion::Identity(); }
  bool IsController() const override { return true; }

private:
  struct Touch {
    Collider* collider;
    std::uint32_t id;
    Vector3 point;
    Vector3 normal;
    Vector3 direction;
    float length;
  };
  /// The box face the last move ended on, while neither it nor the capsule has been moved by others.
  struct GroundFace {
    Ref<Collider> collider;
    std::uint32_t id = 0;
    std::uint64_t version = 0;
    Vector3 normal;
  };

  /// Collide-and-slide: sweeps, stops short of what it meets, goes on along it a few times.
  void Slide(const CapsuleQueries& queries, const SlideSolver& solver, Vector3& position, Vector3 motion);
  /// The move of a capsule resting on a remembered box face: no sweep into the face while it stays under.
  void SlideOnGroundFace(const CapsuleQueries& queries, const SlideSolver& solver, Vector3& position,
                         Vector3 displacement);
  void Depenetrate(const CapsuleQueries& queries, Vector3& position);
  bool RestsOnGroundFace() const;
  bool OverGroundFace(Vector3 position) const;
  void RememberGroundFace(const Touch& ground, Vector3 normal);
  /// The index of the collider's touch in this move, added if it is the first.
  std::size_t AddTouch(Collider& collider, Vector3 point, Vector3 normal, Vector3 direction, float length);
  void ReportTouches();
  float SkinWidth() const;

  std::vector<Touch> _touches;
  std::vector<CapsuleQueries::Crossing> _crossings;
  CapsuleQueries::Nearby _nearby;
  GroundFace _groundFace;
  std::size_t _groundTouch = 0;
  Vector3 _groundNormal;
  CollisionFlags _flags = CollisionFlags::None;
  /// The last move's displacement and the frame's time step then; the velocity is worked out when asked.
  Vector3 _moved;
  float _step = 0.0f;
  /// Where the last move left the object; the capsule stays upright, so only a new place can put it inside
  /// something (turning the object does not).
  Vector3 _placedAt;
  /// The capsule's bounds around its centre, worked out again only when its shape changes (it never turns), and
  /// the shape's measures they were worked out for.
  CapsuleQueries::Bounds _ownBounds;
  Vector3 _ownBoundsFor;
  bool _needsDepenetration = true;
  bool _reporting = false;
};

}  // namespace Engine
