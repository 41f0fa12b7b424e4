#include "engine/physics/CapsuleController.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Physics.h"
#include "engine/world/World.h"

namespace Engine {
namespace {

constexpr int MaxDepenetrations = 4;
constexpr float SmallestMove = SlideSolver::SmallestMove;
// The longest move swept at once. Longer finite moves are shortened to it: their length would lose the
// precision a sweep needs, or overflow to infinity and leave no direction to sweep along.
constexpr float LongestMove = 10000.0f;
constexpr std::size_t NoTouch = std::numeric_limits<std::size_t>::max();
/// Room for a move through a crowd, so that a busier move than any before it does not allocate mid-race.
constexpr std::size_t UsualTouches = 16;
/// Room for the colliders near a move through a crowd, for the same reason.
constexpr std::size_t UsualNeighbours = 64;
Vector3 ShortenedToLongestMove(Vector3 displacement) {
  // Scaled by its largest component first, so measuring its length cannot overflow.
  const float largest = std::max({std::fabs(displacement.x), std::fabs(displacement.y), std::fabs(displacement.z)});
  if (largest <= LongestMove / 2.0f) return displacement;
  const Vector3 scaled = displacement / largest;
  const float scaledLength = scaled.Magnitude();
  return scaledLength * largest <= LongestMove ? displacement : scaled * (LongestMove / scaledLength);
}

// How far the capsule may sit off its resting height and still count as standing on a remembered face.
constexpr float RestTolerance = 0.01f;

}  // namespace

void CapsuleController::Fields(FieldVisitor& visitor) {
  Collider::Fields(visitor);
  visitor("radius", radius);
  visitor("height", height);
  visitor("skinWidth", skinWidth);
  visitor("slopeLimit", slopeLimit);
}

Vector3 CapsuleController::ShapeDimensions(Vector3 scale) const {
  return CapsuleDimensions(radius, height, scale.y, std::max(scale.x, scale.z));
}

std::unique_ptr<btCollisionShape> CapsuleController::MakeShape(Vector3 dimensions) const {
  return MakeCapsuleShape(dimensions);
}

float CapsuleController::SkinWidth() const {
  // The skin stays between 0.001 and the capsule's radius, which is Dimensions().x; a value that
  // is not finite falls back to the smallest.
  return std::isfinite(skinWidth) ? std::clamp(skinWidth, 0.001f, Dimensions().x) : 0.001f;
}

CapsuleController::CapsuleController()
    : Collider([](const Collider& self) {
        const auto& controller = static_cast<const CapsuleController&>(self);
        return Vector3(controller.radius, controller.height, 0.0f);
      }) {
  _touches.reserve(UsualTouches);
  _crossings.reserve(UsualTouches);
  _nearby.solids.reserve(UsualNeighbours);
  _nearby.triggers.reserve(UsualNeighbours);
}

CollisionFlags CapsuleController::Move(Vector3 displacement) {
  if (RegistrationId() == 0 || IsDestroyed()) return CollisionFlags::None;
  if (_reporting) {
    World().Log().Error("CapsuleController on " + Object().Name() +
                        ": Move was called while its hits are reported; ignored");
    return _flags;
  }
  if (!displacement.IsFinite()) {
    World().Log().Error("CapsuleController on " + Object().Name() + ": the displacement is not finite; no move made");
    displacement = Vector3::Zero();
  }
  displacement = ShortenedToLongestMove(displacement);
  Physics& physics = World().Physics();
  BulletWorld& bullet = physics.Bullet();
  // Moved or reshaped by someone else since the last move: it may now stand inside something.
  const Vector3 dimensions = Dimensions();
  const bool placedByOthers = GetTransform().Position() != _placedAt;
  Sync(bullet);
  if (placedByOthers || dimensions != Dimensions()) {
    _needsDepenetration = true;
    _groundFace.id = 0;
  }

  _touches.clear();
  _crossings.clear();
  _groundTouch = NoTouch;
  _flags = CollisionFlags::None;
  btRigidBody& body = Body();
  // Slides go no further than the move, each stopping a skin short of what it meets or stepping a skin out.
  const float reach = displacement.Magnitude() + SkinWidth() * (SlideSolver::MaxSlides + 1);
  if (_ownBoundsFor != Dimensions()) {
    Shape().getAabb(btTransform::getIdentity(), _ownBounds.low, _ownBounds.high);
    _ownBoundsFor = Dimensions();
  }
  CapsuleQueries queries(bullet, physics.Layers(), body, static_cast<const btConvexShape&>(Shape()), _ownBounds,
                         Object().Layer(), _nearby, reach);
  const SlideSolver solver(SkinWidth(), slopeLimit);
  const Vector3 start = FromBullet(body.getWorldTransform().getOrigin());
  Vector3 position = start;
  if (_needsDepenetration) Depenetrate(queries, position);

  if (RestsOnGroundFace() && Vector3::Dot(displacement, _groundFace.normal) <= 0.0f) {
    queries.RestOn(*_groundFace.collider->BulletObject(), _groundFace.normal);
    SlideOnGroundFace(queries, solver, position, displacement);
  } else {
    Slide(queries, solver, position, displacement);
  }

  Transform& transform = GetTransform();
  transform.SetPosition(transform.Position() + (position - start));
  body.setWorldTransform(BulletTransformAt(position));
  bullet.Placed(body, ToBullet(position) + _ownBounds.low, ToBullet(position) + _ownBounds.high);
  SetSyncedVersion(transform.Version());
  _placedAt = transform.Position();
  _moved = position - start;
  _step = World().Time().DeltaTime();

  if (_groundTouch != NoTouch) {
    RememberGroundFace(_touches[_groundTouch], _groundNormal);
  } else {
    _groundFace.id = 0;
  }
  for (const CapsuleQueries::Crossing& crossing : _crossings) {
    if (crossing.trigger->RegistrationId() == crossing.id) physics.Crossed(*this, *crossing.trigger);
  }
  ReportTouches();
  return _flags;
}

void CapsuleController::SlideOnGroundFace(const CapsuleQueries& queries, const SlideSolver& solver, Vector3& position,
                                          Vector3 displacement) {
  // The face blocks the part of the move that presses into it, so only the part along it is swept; the
  // press itself is swept only once the capsule has left the face.
  const Vector3 intoGround = _groundFace.normal * Vector3::Dot(displacement, _groundFace.normal);
  // On level ground a displacement of (1, -2, 0) has (0, -2, 0) pressing into the face, which
  // leaves (1, 0, 0) to sweep.
  Slide(queries, solver, position, displacement - intoGround);
  if (!OverGroundFace(position)) {
    Slide(queries, solver, position, intoGround);
    return;
  }
  // The press was not swept, so the contact with the ground is recorded by hand, with a length of
  // 0.
  _flags = _flags | CollisionFlags::Below;
  // The lowest point of the capsule: down to the centre of the lower cap, then by the radius.
  const Vector3 foot = position - Vector3(0.0f, Dimensions().y + Dimensions().x, 0.0f);
  const std::size_t touch = AddTouch(*_groundFace.collider, foot, _groundFace.normal, displacement.Normalized(), 0.0f);
  // Ground met during the sweep takes precedence over the remembered face.
  if (_groundTouch == NoTouch) {
    _groundTouch = touch;
    _groundNormal = _groundFace.normal;
  }
}

void CapsuleController::Slide(const CapsuleQueries& queries, const SlideSolver& solver, Vector3& position,
                              Vector3 motion) {
  // Shared by the two callbacks: sweep fills in the direction and hit, and met reads them, so a
  // contact must be handed to met before the next sweep overwrites them.
  Vector3 direction;
  CapsuleQueries::Hit hit;
  auto sweep = [&](Vector3 from, Vector3 along, float distance, SweepContact& contact) {
    direction = along;
    if (!queries.Sweep(from, along, distance, hit, _crossings)) return false;
    contact = hit.contact;
    return true;
  };
  auto met = [&](const SlideContact& contact) {
    // The overlap is left for the next Move, which starts by pushing the capsule out.
    if (contact.startedOnIt) _needsDepenetration = true;
    const std::size_t touch = AddTouch(*hit.collider, hit.point, contact.normal, direction, contact.travel);
    _flags = _flags | contact.side;
    // A later ground contact replaces an earlier one, so the last one met is remembered.
    if (contact.side == CollisionFlags::Below) {
      _groundTouch = touch;
      _groundNormal = contact.normal;
    }
  };
  position = solver.Slide(position, motion, sweep, met);
}

void CapsuleController::Depenetrate(const CapsuleQueries& queries, Vector3& position) {
  // Cleared before the slide, which may set it again for the next move.
  _needsDepenetration = false;
  // Leaving one collider can push the capsule into another, so the deepest overlap is sought
  // again, up to a fixed number of times.
  for (int attempt = 0; attempt < MaxDepenetrations; ++attempt) {
    float depth = 0.0f;
    Vector3 out;
    queries.DeepestOverlap(position, depth, out);
    if (depth > -SmallestMove || !out.IsFinite()) return;
    // Depth is negative inside a collider, so subtracting it lengthens the push: a skin of 0.02
    // and a depth of -0.1 move the capsule by 0.12.
    position += out * (SkinWidth() - depth);
  }
}

bool CapsuleController::RestsOnGroundFace() const {
  if (_groundFace.id == 0 || !_groundFace.collider) return false;
  const Collider& ground = *_groundFace.collider;
  // Still there, unmoved, solid and still met by this capsule's layer.
  return ground.RegistrationId() == _groundFace.id && ground.GetTransform().Version() == _groundFace.version &&
         ground.IsStaticSolid() && World().Physics().LayersCollide(Object().Layer(), ground.Object().Layer());
}

bool CapsuleController::OverGroundFace(Vector3 position) const {
  const Vector3 lowerCap = position - Vector3(0.0f, Dimensions().y, 0.0f);
  float above = 0.0f;
  if (!CapsuleQueries::HeightOverBoxFace(*_groundFace.collider, _groundFace.normal, lowerCap, above)) return false;
  // The cap's centre rests one radius plus the skin from the face. With radius 0.5 and skin 0.02
  // that is 0.52, and heights from 0.51 to 0.53 are accepted.
  const float resting = Dimensions().x + SkinWidth();
  return std::fabs(above - resting) <= RestTolerance;
}

void CapsuleController::RememberGroundFace(const Touch& ground, Vector3 normal) {
  // Cleared first, so ground that fails the checks below leaves no face remembered.
  _groundFace.id = 0;
  Collider& collider = *ground.collider;
  Vector3 faceNormal;
  if (collider.RegistrationId() != ground.id || !collider.IsStaticSolid() ||
      !CapsuleQueries::BoxFaceNormal(collider, normal, faceNormal)) {
    return;
  }
  // The id and transform version let RestsOnGroundFace notice later that the collider was replaced
  // or moved.
  _groundFace = {&collider, ground.id, collider.GetTransform().Version(), faceNormal};
}

std::size_t CapsuleController::AddTouch(Collider& collider, Vector3 point, Vector3 normal, Vector3 direction,
                                        float length) {
  for (std::size_t i = 0; i < _touches.size(); ++i) {
    // Each collider is reported once per move, with the details of its first contact. A later
    // ground contact may thus share a touch with a different normal, which is why _groundNormal is
    // kept separately.
    if (_touches[i].collider == &collider) return i;
  }
  _touches.push_back({&collider, collider.RegistrationId(), point, normal, direction, length});
  return _touches.size() - 1;
}

void CapsuleController::ReportTouches() {
  _reporting = true;
  SceneObject& object = Object();
  for (std::size_t i = 0; i < _touches.size(); ++i) {
    const Touch touch = _touches[i];
    // An earlier report may have removed the collider.
    if (touch.collider->RegistrationId() != touch.id) continue;
    const ControllerHit hit{this, touch.collider, touch.point, touch.normal, touch.direction, touch.length};
    // The conditions are tested for each component, since a handler may destroy this controller or
    // deactivate the object before the next one is reached.
    Deliver<Component>(
        object.Components(), World().Guard(), "OnControllerHit",
        [&](const Component& component) { return IsLive(component) && !IsDestroyed() && object.ActiveInHierarchy(); },
        [&](Component& component) { ComponentInternals::ControllerHit(component, hit); });
  }
  _reporting = false;
}

}  // namespace Engine
