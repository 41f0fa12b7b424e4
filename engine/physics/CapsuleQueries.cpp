#include "engine/physics/CapsuleQueries.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/ShapeOverlap.h"

namespace Engine {
namespace {

Collider& ColliderOf(const btCollisionObject& object) { return *static_cast<Collider*>(object.getUserPointer()); }

bool Inside(const btVector3& low, const btVector3& high, const btVector3& outerLow, const btVector3& outerHigh) {
  return outerLow.x() <= low.x() && outerLow.y() <= low.y() && outerLow.z() <= low.z() && outerHigh.x() >= high.x() &&
         outerHigh.y() >= high.y() && outerHigh.z() >= high.z();
}

/// Whether a trigger is an unturned box whose bounds hold the whole swept volume: the sweep can neither enter,
/// leave nor pass through it, and the step's overlap test already finds the capsule inside.
bool Encloses(const btCollisionObject& trigger, const btVector3& sweptLow, const btVector3& sweptHigh) {
  if (trigger.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  const btMatrix3x3& basis = trigger.getWorldTransform().getBasis();
  constexpr btScalar square = btScalar(1) - btScalar(1e-5);
  if (basis[0][0] < square || basis[1][1] < square || basis[2][2] < square) return false;
  const btBroadphaseProxy& bounds = *trigger.getBroadphaseHandle();
  return Inside(sweptLow, sweptHigh, bounds.m_aabbMin, bounds.m_aabbMax);
}

// Collects the objects of one broad phase whose bounds meet a box and that `wanted` accepts.
template <class Wanted>
auto Collect(std::vector<btCollisionObject*>& into, Wanted wanted) {
  return [&into, wanted](const btBroadphaseProxy& proxy) {
    auto* object = static_cast<btCollisionObject*>(proxy.m_clientObject);
    if (BulletWorld::InPlay(proxy) && wanted(*object)) into.push_back(object);
  };
}

/// Whether an upright capsule of `radius` whose centre moves from `from` to `to` may come within reach of `solid`:
/// false only for another upright capsule that it passes farther apart than their two radii, seen from above. That
/// much is worked out in closed form, so a crowd's capsules that a move passes by skip Bullet's sweep.
bool MayMeet(const btCollisionObject& solid, const btVector3& from, const btVector3& to, btScalar radius) {
  if (solid.getCollisionShape()->getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return true;
  const auto& capsule = static_cast<const btCapsuleShape&>(*solid.getCollisionShape());
  const btTransform& placed = solid.getWorldTransform();
  if (capsule.getUpAxis() != 1 || placed.getBasis()[1][1] < btScalar(1) - btScalar(1e-5)) return true;
  // The closest the moving centre comes to the other capsule's axis, seen from above.
  const btScalar startX = from.x() - placed.getOrigin().x();
  const btScalar startZ = from.z() - placed.getOrigin().z();
  const btScalar alongX = to.x() - from.x();
  const btScalar alongZ = to.z() - from.z();
  const btScalar length = alongX * alongX + alongZ * alongZ;
  const btScalar along =
      length > btScalar(0) ? std::clamp(-(startX * alongX + startZ * alongZ) / length, btScalar(0), btScalar(1)) : 0;
  const btScalar closestX = startX + alongX * along;
  const btScalar closestZ = startZ + alongZ * along;
  // A little slack, so that only pairs clearly apart skip the sweep.
  const btScalar reach = (radius + capsule.getRadius()) * btScalar(1.001) + btScalar(1e-3);
  return closestX * closestX + closestZ * closestZ <= reach * reach;
}

// The closest solid collider along a sweep.
class ClosestSolid final : public btCollisionWorld::ConvexResultCallback {
public:
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
    m_closestHitFraction = result.m_hitFraction;
    hitObject = result.m_hitCollisionObject;
    normal = result.m_hitNormalLocal;
    point = result.m_hitPointLocal;
    return result.m_hitFraction;
  }

  const btCollisionObject* hitObject = nullptr;
  btVector3 normal;
  btVector3 point;
};

// Whether a sweep meets one trigger, and where.
class TriggerMet final : public btCollisionWorld::ConvexResultCallback {
public:
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
    met = true;
    m_closestHitFraction = result.m_hitFraction;
    return result.m_hitFraction;
  }

  bool met = false;
};

// The deepest overlap of the capsule with solid colliders, and the way out of it.
class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
public:
  explicit OverlapCallback(const btCollisionObject& self) : _self(&self) {}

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
};

// Bullet's own test of whether a sweep of a shape with bounds `castLow`..`castHigh` (around its origin) along a ray
// can reach an object's bounds; the sweep tests only the objects it passes, as Bullet's broad phase picks them.
class SweptRay {
public:
  SweptRay(const btVector3& from, const btVector3& to, const btVector3& castLow, const btVector3& castHigh)
      : _from(from), _castLow(castLow), _castHigh(castHigh) {
    const btVector3 ray = to - from;
    const btVector3 direction = ray.fuzzyZero() ? btVector3(0.0f, 0.0f, 0.0f) : ray.normalized();
    for (int axis = 0; axis < 3; ++axis) {
      _inverse[axis] = direction[axis] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[axis];
      _signs[axis] = _inverse[axis] < btScalar(0) ? 1u : 0u;
    }
    _length = direction.dot(ray);
  }

  bool Reaches(const btBroadphaseProxy& bounds) const {
    const btVector3 grown[2] = {bounds.m_aabbMin - _castHigh, bounds.m_aabbMax - _castLow};
    btScalar entered = 1.0f;
    return btRayAabb2(_from, _inverse, _signs, grown, entered, 0.0f, _length);
  }

private:
  btVector3 _from;
  btVector3 _castLow;
  btVector3 _castHigh;
  btVector3 _inverse;
  unsigned int _signs[3] = {};
  btScalar _length = 0.0f;
};

}  // namespace

CapsuleQueries::CapsuleQueries(BulletWorld& bullet, const LayerMatrix& layers, btCollisionObject& capsule,
                               const btConvexShape& shape, const Bounds& own, int layer, Nearby& nearby, float reach)
    : _bullet(&bullet),
      _layers(&layers),
      _capsule(&capsule),
      _shape(&shape),
      _layer(layer),
      _nearby(&nearby),
      _own(own) {
  btVector3 low;
  btVector3 high;
  SweptBounds(FromBullet(capsule.getWorldTransform().getOrigin()), FromBullet(capsule.getWorldTransform().getOrigin()),
              low, high);
  const btVector3 grow(reach, reach, reach);
  LookUp(low - grow, high + grow);
}

void CapsuleQueries::SweptBounds(Vector3 from, Vector3 to, btVector3& low, btVector3& high) const {
  const btVector3 start = ToBullet(from);
  const btVector3 end = ToBullet(to);
  low = start;
  low.setMin(end);
  high = start;
  high.setMax(end);
  low += _own.low;
  high += _own.high;
}

void CapsuleQueries::LookUp(const btVector3& low, const btVector3& high) const {
  _nearby->solids.clear();
  _nearby->triggers.clear();
  _nearby->low = low;
  _nearby->high = high;
  const Transform& own = ColliderOf(*_capsule).GetTransform();
  auto meets = [this](const btCollisionObject& other) { return _layers->Collide(_layer, LayerOf(other)); };
  auto solids = Collect(_nearby->solids, [&](const btCollisionObject& other) {
    return &other != _capsule && !IsTrigger(other) && meets(other);
  });
  _bullet->ForEachSolidNear(low, high, solids);
  // A trigger the capsule carries moves with it: it is never crossed.
  auto triggers = Collect(_nearby->triggers, [&](const btCollisionObject& other) {
    return meets(other) && !ColliderOf(other).GetTransform().IsChildOf(own);
  });
  _bullet->ForEachTriggerNear(low, high, triggers);
}

void CapsuleQueries::Cover(const btVector3& low, const btVector3& high) const {
  if (Inside(low, high, _nearby->low, _nearby->high)) return;
  btVector3 wider = _nearby->low;
  btVector3 higher = _nearby->high;
  wider.setMin(low);
  higher.setMax(high);
  LookUp(wider, higher);
}

void CapsuleQueries::RestOn(const btCollisionObject& face, Vector3 normal) {
  _face = &face;
  _faceNormal = normal;
}

bool CapsuleQueries::Sweep(Vector3 from, Vector3 direction, float distance, Hit& hit,
                           std::vector<Crossing>& crossings) const {
  const Vector3 to = from + direction * distance;
  btVector3 sweptLow;
  btVector3 sweptHigh;
  SweptBounds(from, to, sweptLow, sweptHigh);
  Cover(sweptLow, sweptHigh);

  const SweptRay ray(ToBullet(from), ToBullet(to), _own.low, _own.high);
  // Upright: its bounds reach its radius out to the sides.
  const btScalar radius = _own.high.x();
  const btTransform start = BulletTransformAt(from);
  const btTransform end = BulletTransformAt(to);
  // Along the resting face or away from it the capsule stays above the face's plane, and the box lies below it.
  const btCollisionObject* passed = Vector3::Dot(direction, _faceNormal) >= 0.0f ? _face : nullptr;
  ClosestSolid closest;
  for (btCollisionObject* solid : _nearby->solids) {
    if (closest.m_closestHitFraction == 0.0f) break;
    if (solid == passed || !ray.Reaches(*solid->getBroadphaseHandle()) ||
        !MayMeet(*solid, start.getOrigin(), end.getOrigin(), radius)) {
      continue;
    }
    btCollisionWorld::objectQuerySingle(_shape, start, end, solid, solid->getCollisionShape(),
                                        solid->getWorldTransform(), closest, 0.0f);
  }
  FindCrossings(from, to, closest.m_closestHitFraction, crossings);
  if (closest.hitObject == nullptr) return false;
  hit.collider = &ColliderOf(*closest.hitObject);
  hit.point = FromBullet(closest.point);
  hit.contact.distance = closest.m_closestHitFraction * distance;
  hit.contact.normal = FromBullet(closest.normal).Normalized();
  return true;
}

void CapsuleQueries::FindCrossings(Vector3 from, Vector3 to, float reached, std::vector<Crossing>& crossings) const {
  if (_nearby->triggers.empty()) return;
  btVector3 sweptLow;
  btVector3 sweptHigh;
  SweptBounds(from, from + (to - from) * reached, sweptLow, sweptHigh);
  const btTransform start = BulletTransformAt(from);
  const btTransform end = BulletTransformAt(to);
  for (btCollisionObject* trigger : _nearby->triggers) {
    const btBroadphaseProxy& bounds = *trigger->getBroadphaseHandle();
    if (!TestAabbAgainstAabb2(sweptLow, sweptHigh, bounds.m_aabbMin, bounds.m_aabbMax)) continue;
    // One the capsule stands in when the sweep starts is the step's to find, and its penetration depth is costly.
    if (Encloses(*trigger, sweptLow, sweptHigh) || ShapesOverlap(*_shape, start, *trigger)) continue;
    TriggerMet met;
    btCollisionWorld::objectQuerySingle(_shape, start, end, trigger, trigger->getCollisionShape(),
                                        trigger->getWorldTransform(), met, 0.0f);
    if (!met.met || met.m_closestHitFraction > reached) continue;
    Collider& collider = ColliderOf(*trigger);
    crossings.push_back({&collider, collider.RegistrationId(), met.m_closestHitFraction});
  }
}

bool CapsuleQueries::DeepestOverlap(Vector3 position, float& depth, Vector3& out) const {
  _capsule->setWorldTransform(BulletTransformAt(position));
  btVector3 low;
  btVector3 high;
  SweptBounds(position, position, low, high);
  Cover(low, high);
  OverlapCallback callback(*_capsule);
  for (btCollisionObject* solid : _nearby->solids) {
    const btBroadphaseProxy& bounds = *solid->getBroadphaseHandle();
    if (!TestAabbAgainstAabb2(low, high, bounds.m_aabbMin, bounds.m_aabbMax)) continue;
    _bullet->Dynamics().contactPairTest(_capsule, solid, callback);
  }
  depth = callback.depth;
  out = callback.out;
  return callback.depth < 0.0f;
}
bool CapsuleQueries::BoxFaceNormal(const Collider& collider, Vector3 normal, Vector3& faceNormal) {
  const btCollisionObject* box = collider.BulletObject();
  if (box == nullptr || box->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  // Only a face counts, not an edge or a corner: there the surface under the capsule is not flat.
  const btMatrix3x3& basis = box->getWorldTransform().getBasis();
  const btVector3 local = basis.transpose() * ToBullet(normal);
  const int axis = local.absolute().maxAxis();
  if (std::fabs(local[axis]) < 0.9999f) return false;
  // The face's own normal, so pressing into it leaves no drift along it.
  faceNormal = FromBullet(basis.getColumn(axis)) * (local[axis] > 0.0f ? 1.0f : -1.0f);
  return true;
}

bool CapsuleQueries::HeightOverBoxFace(const Collider& collider, Vector3 faceNormal, Vector3 point, float& height) {
  const btCollisionObject& box = *collider.BulletObject();
  const btVector3 halfExtents = static_cast<const btBoxShape&>(*box.getCollisionShape()).getHalfExtentsWithMargin();
  const btTransform& placed = box.getWorldTransform();
  const btVector3 local = placed.invXform(ToBullet(point));
  const btVector3 normal = placed.getBasis().transpose() * ToBullet(faceNormal);
  const int axis = normal.absolute().maxAxis();
  for (int other = 0; other < 3; ++other) {
    if (other != axis && std::fabs(local[other]) > halfExtents[other]) return false;
  }
  height = std::copysign(local[axis], normal[axis]) - halfExtents[axis];
  return true;
}

}  // namespace Engine
