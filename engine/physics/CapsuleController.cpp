#include "engine/physics/CapsuleController.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Physics.h"

namespace Engine {
namespace {

constexpr int MaxSlides = 4;
constexpr int MaxDepenetrations = 4;
constexpr float SmallestMove = 1e-6f;
// The longest move swept at once. Longer finite moves are shortened to it: their length would lose the
// precision a sweep needs, or overflow to infinity and leave no direction to sweep along.
constexpr float LongestMove = 10000.0f;
constexpr std::size_t NoTouch = std::numeric_limits<std::size_t>::max();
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

Collider& ColliderOf(const btCollisionObject& object) { return *static_cast<Collider*>(object.getUserPointer()); }

bool IsTrigger(const btCollisionObject& object) {
  return (object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

btTransform At(Vector3 position) { return btTransform(btQuaternion::getIdentity(), ToBullet(position)); }

// The deepest overlap of the capsule with solid colliders, and the way out of it.
class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
public:
  OverlapCallback(const btCollisionObject& self, int layer, const LayerMatrix& layers)
      : _self(&self), _layer(layer), _layers(&layers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return other != _self && !IsTrigger(*other) && _layers->Collide(_layer, LayerOf(*other));
  }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    if (point.getDistance() < depth) {
      depth = point.getDistance();
      // The normal points from the second object to the first.
      const btVector3 normal = a->getCollisionObject() == _self ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
      out = FromBullet(normal);
    }
    return 0.0f;
  }

  float depth = 0.0f;
  Vector3 out;

private:
  const btCollisionObject* _self;
  int _layer;
  const LayerMatrix* _layers;
};

}  // namespace

// The closest solid collider along a sweep; triggers on the way are noted and never block.
class CapsuleController::SweepCallback final : public btCollisionWorld::ConvexResultCallback {
public:
  SweepCallback(CapsuleController& controller, int layer, const LayerMatrix& layers)
      : _controller(&controller), _layer(layer), _layers(&layers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (other == _controller->_body.get() || !_layers->Collide(_layer, LayerOf(*other))) return false;
    // A trigger the capsule carries moves with it: it is never crossed, and a sweep that starts inside it
    // would pay for a penetration depth on every move.
    return !IsTrigger(*other) || !ColliderOf(*other).GetTransform().IsChildOf(_controller->GetTransform());
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
    const btCollisionObject& other = *result.m_hitCollisionObject;
    if (IsTrigger(other)) {
      Collider& trigger = ColliderOf(other);
      _controller->_crossings.push_back({&trigger, trigger._id, result.m_hitFraction});
      return m_closestHitFraction;
    }
    m_closestHitFraction = result.m_hitFraction;
    hitObject = &other;
    normal = result.m_hitNormalLocal;
    point = result.m_hitPointLocal;
    return result.m_hitFraction;
  }

  const btCollisionObject* hitObject = nullptr;
  btVector3 normal;
  btVector3 point;

private:
  CapsuleController* _controller;
  int _layer;
  const LayerMatrix* _layers;
};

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
  return std::isfinite(skinWidth) ? std::clamp(skinWidth, 0.001f, _dimensions.x) : 0.001f;
}

CollisionFlags CapsuleController::Move(Vector3 displacement) {
  if (_id == 0 || IsDestroyed()) return CollisionFlags::None;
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
  const Vector3 dimensions = _dimensions;
  const bool placedByOthers = GetTransform().Position() != _placedAt;
  Sync(bullet);
  if (placedByOthers || dimensions != _dimensions) {
    _needsDepenetration = true;
    _groundFace.id = 0;
  }

  _touches.clear();
  _crossings.clear();
  _groundTouch = NoTouch;
  _flags = CollisionFlags::None;
  const Vector3 start = FromBullet(_body->getWorldTransform().getOrigin());
  Vector3 position = start;
  if (_needsDepenetration) Depenetrate(position);

  if (RestsOnGroundFace() && Vector3::Dot(displacement, _groundFace.normal) <= 0.0f) {
    SlideOnGroundFace(position, displacement);
  } else {
    Slide(position, displacement);
  }

  Transform& transform = GetTransform();
  transform.SetPosition(transform.Position() + (position - start));
  _body->setWorldTransform(At(position));
  bullet.Moved(*_body);
  _syncedVersion = transform.Version();
  _placedAt = transform.Position();
  const float step = World().Time().DeltaTime();
  _velocity = step > 0.0f ? (position - start) / step : Vector3::Zero();

  if (_groundTouch != NoTouch) {
    RememberGroundFace(_touches[_groundTouch], _groundNormal);
  } else {
    _groundFace.id = 0;
  }
  for (const Crossing& crossing : _crossings) {
    if (crossing.trigger->_id == crossing.id) physics._contacts.Crossed(*this, *crossing.trigger);
  }
  ReportTouches();
  return _flags;
}

void CapsuleController::SlideOnGroundFace(Vector3& position, Vector3 displacement) {
  // The face blocks the part of the move that presses into it, so only the part along it is swept; the
  // press itself is swept only once the capsule has left the face.
  const Vector3 intoGround = _groundFace.normal * Vector3::Dot(displacement, _groundFace.normal);
  Slide(position, displacement - intoGround);
  if (!OverGroundFace(position)) {
    Slide(position, intoGround);
    return;
  }
  _flags = _flags | CollisionFlags::Below;
  const Vector3 foot = position - Vector3(0.0f, _dimensions.y + _dimensions.x, 0.0f);
  const std::size_t touch = AddTouch(*_groundFace.collider, foot, _groundFace.normal, displacement.Normalized(), 0.0f);
  if (_groundTouch == NoTouch) {
    _groundTouch = touch;
    _groundNormal = _groundFace.normal;
  }
}

void CapsuleController::Slide(Vector3& position, Vector3 motion) {
  const float skin = SkinWidth();
  const float groundCosine = std::cos(Mathf::Clamp(slopeLimit, 0.0f, 90.0f) * Mathf::Deg2Rad);
  Vector3 remaining = motion;
  Vector3 lastNormal;
  bool touched = false;
  for (int slide = 0; slide < MaxSlides; ++slide) {
    const float length = remaining.Magnitude();
    if (length < SmallestMove) return;
    const Vector3 direction = remaining / length;
    SweepHit hit;
    if (!Sweep(position, direction, length + skin, hit)) {
      position += remaining;
      return;
    }
    Vector3 normal = Vector3::Dot(hit.normal, direction) > 0.0f ? -hit.normal : hit.normal;
    // Stop where the capsule is `skin` away from the surface, measured along its normal; when it already
    // was closer, step back out along the normal, never back along the move.
    const float facing = -Vector3::Dot(normal, direction);
    const float travel = Mathf::Clamp(hit.distance - skin / std::max(facing, 0.05f), 0.0f, length);
    if (hit.distance < SmallestMove) _needsDepenetration = true;
    position += direction * travel;
    const float gap = (hit.distance - travel) * facing;
    if (gap < skin) position += normal * (skin - gap);
    const std::size_t touch = AddTouch(*hit.collider, hit.point, normal, direction, travel);
    if (normal.y >= groundCosine) {
      _flags = _flags | CollisionFlags::Below;
      _groundTouch = touch;
      _groundNormal = normal;
    } else if (normal.y <= -groundCosine) {
      _flags = _flags | CollisionFlags::Above;
    } else {
      _flags = _flags | CollisionFlags::Sides;
    }

    const Vector3 leftover = direction * (length - travel);
    Vector3 along = Vector3::ProjectOnPlane(leftover, normal);
    if (along.y > 0.0f && normal.y > 0.0f && normal.y < groundCosine) {
      // Too steep to climb: it blocks like an upright wall.
      const Vector3 upright = Vector3(normal.x, 0.0f, normal.z).Normalized();
      along = Vector3::ProjectOnPlane(leftover, upright);
      normal = upright;
    }
    if (touched && Vector3::Dot(along, lastNormal) < 0.0f) {
      // Wedged between two surfaces: only the crease between them is free.
      const Vector3 crease = Vector3::Cross(lastNormal, normal).Normalized();
      along = crease * Vector3::Dot(leftover, crease);
    }
    // Never slide back against the wanted motion: that is what makes capsules shake in corners.
    if (Vector3::Dot(along, motion) <= 0.0f) return;
    lastNormal = normal;
    touched = true;
    remaining = along;
  }
}

bool CapsuleController::Sweep(Vector3 from, Vector3 direction, float distance, SweepHit& hit) {
  BulletWorld& bullet = World().Physics().Bullet();
  SweepCallback callback(*this, Object().Layer(), World().Physics()._layers);
  const std::size_t firstCrossing = _crossings.size();
  bullet.Dynamics().convexSweepTest(static_cast<const btConvexShape*>(_shape.get()), At(from),
                                    At(from + direction * distance), callback, 0.0f);
  // Triggers beyond the blocking hit were not reached.
  const float reached = callback.m_closestHitFraction;
  _crossings.erase(std::remove_if(_crossings.begin() + static_cast<std::ptrdiff_t>(firstCrossing), _crossings.end(),
                                  [&](const Crossing& crossing) { return crossing.fraction > reached; }),
                   _crossings.end());
  if (callback.hitObject == nullptr) return false;
  hit.collider = &ColliderOf(*callback.hitObject);
  hit.distance = callback.m_closestHitFraction * distance;
  hit.point = FromBullet(callback.point);
  hit.normal = FromBullet(callback.normal).Normalized();
  return true;
}

void CapsuleController::Depenetrate(Vector3& position) {
  _needsDepenetration = false;
  BulletWorld& bullet = World().Physics().Bullet();
  for (int attempt = 0; attempt < MaxDepenetrations; ++attempt) {
    _body->setWorldTransform(At(position));
    OverlapCallback callback(*_body, Object().Layer(), World().Physics()._layers);
    bullet.Dynamics().contactTest(_body.get(), callback);
    if (callback.depth > -SmallestMove || !callback.out.IsFinite()) return;
    position += callback.out * (SkinWidth() - callback.depth);
  }
}

bool CapsuleController::RestsOnGroundFace() const {
  if (_groundFace.id == 0 || !_groundFace.collider) return false;
  const Collider& ground = *_groundFace.collider;
  // Still there, unmoved, solid and still met by this capsule's layer.
  return ground._id == _groundFace.id && ground.GetTransform().Version() == _groundFace.version &&
         ground._motion == Motion::Static && ground._body != nullptr && !ground._builtTrigger &&
         World().Physics().LayersCollide(Object().Layer(), ground.Object().Layer());
}

bool CapsuleController::OverGroundFace(Vector3 position) const {
  const btRigidBody& ground = *_groundFace.collider->_body;
  const auto& box = static_cast<const btBoxShape&>(*ground.getCollisionShape());
  const btVector3 halfExtents = box.getHalfExtentsWithMargin();
  const btTransform& placed = ground.getWorldTransform();
  const btVector3 lowerCap = placed.invXform(ToBullet(position - Vector3(0.0f, _dimensions.y, 0.0f)));
  const btVector3 normal = placed.getBasis().transpose() * ToBullet(_groundFace.normal);
  const int axis = normal.absolute().maxAxis();
  for (int other = 0; other < 3; ++other) {
    if (other != axis && std::fabs(lowerCap[other]) > halfExtents[other]) return false;
  }
  const float gap = std::copysign(lowerCap[axis], normal[axis]) - halfExtents[axis];
  const float resting = _dimensions.x + SkinWidth();
  return std::fabs(gap - resting) <= RestTolerance;
}

void CapsuleController::RememberGroundFace(const Touch& ground, Vector3 normal) {
  _groundFace.id = 0;
  Collider& collider = *ground.collider;
  if (collider._id != ground.id || collider._motion != Motion::Static || collider._body == nullptr ||
      collider._shape->getShapeType() != BOX_SHAPE_PROXYTYPE) {
    return;
  }
  // Only a face counts, not an edge or a corner: there the surface under the capsule is not flat.
  const btMatrix3x3& basis = collider._body->getWorldTransform().getBasis();
  const btVector3 local = basis.transpose() * ToBullet(normal);
  const int axis = local.absolute().maxAxis();
  if (std::fabs(local[axis]) < 0.9999f) return;
  // The face's own normal, so pressing into it leaves no drift along it.
  const Vector3 faceNormal = FromBullet(basis.getColumn(axis)) * (local[axis] > 0.0f ? 1.0f : -1.0f);
  _groundFace = {&collider, ground.id, collider.GetTransform().Version(), faceNormal};
}

std::size_t CapsuleController::AddTouch(Collider& collider, Vector3 point, Vector3 normal, Vector3 direction,
                                        float length) {
  for (std::size_t i = 0; i < _touches.size(); ++i) {
    if (_touches[i].collider == &collider) return i;
  }
  _touches.push_back({&collider, collider._id, point, normal, direction, length});
  return _touches.size() - 1;
}

void CapsuleController::ReportTouches() {
  _reporting = true;
  SceneObject& object = Object();
  const auto& components = object.Components();
  for (std::size_t i = 0; i < _touches.size(); ++i) {
    const Touch touch = _touches[i];
    // An earlier report may have removed the collider.
    if (touch.collider->_id != touch.id) continue;
    const ControllerHit hit{this, touch.collider, touch.point, touch.normal, touch.direction, touch.length};
    for (std::size_t c = 0; c < components.size(); ++c) {
      Component& component = *components[c];
      if (IsDestroyed() || !object.ActiveInHierarchy()) break;
      if (component.IsDestroyed()) continue;
      World().Guard(&component, "OnControllerHit", [&] { component.OnControllerHit(hit); });
    }
  }
  _reporting = false;
}

}  // namespace Engine
