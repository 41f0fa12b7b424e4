#include "engine/physics/CapsuleQueries.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMatrix.h"

namespace Engine {
namespace {

Collider& ColliderOf(const btCollisionObject& object) { return *static_cast<Collider*>(object.getUserPointer()); }

bool IsTrigger(const btCollisionObject& object) {
  return (object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

btTransform At(Vector3 position) { return btTransform(btQuaternion::getIdentity(), ToBullet(position)); }

/// Whether a trigger is an unturned box whose bounds hold the whole swept volume: the sweep can neither enter,
/// leave nor pass through it, and the step's overlap test already finds the capsule inside.
bool Encloses(const btBroadphaseProxy& trigger, const btCollisionObject& object, const btVector3& sweptMin,
              const btVector3& sweptMax) {
  if (object.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  const btMatrix3x3& basis = object.getWorldTransform().getBasis();
  constexpr btScalar square = btScalar(1) - btScalar(1e-5);
  if (basis[0][0] < square || basis[1][1] < square || basis[2][2] < square) return false;
  return trigger.m_aabbMin.x() <= sweptMin.x() && trigger.m_aabbMin.y() <= sweptMin.y() &&
         trigger.m_aabbMin.z() <= sweptMin.z() && trigger.m_aabbMax.x() >= sweptMax.x() &&
         trigger.m_aabbMax.y() >= sweptMax.y() && trigger.m_aabbMax.z() >= sweptMax.z();
}

// The closest solid collider along a sweep; triggers on the way are noted and never block.
class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
public:
  SweepCallback(const btCollisionObject& self, int layer, const LayerMatrix& layers,
                std::vector<CapsuleQueries::Crossing>& crossings, const btVector3& sweptMin, const btVector3& sweptMax)
      : _self(&self),
        _layer(layer),
        _layers(&layers),
        _crossings(&crossings),
        _sweptMin(sweptMin),
        _sweptMax(sweptMax) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (other == _self || !_layers->Collide(_layer, LayerOf(*other))) return false;
    if (!IsTrigger(*other)) return true;
    // A trigger the capsule carries moves with it: it is never crossed, and a sweep that starts inside it
    // would pay for a penetration depth on every move. So would one inside a stage's volume, which it cannot
    // cross in one move.
    return !ColliderOf(*other).GetTransform().IsChildOf(ColliderOf(*_self).GetTransform()) &&
           !Encloses(*proxy, *other, _sweptMin, _sweptMax);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
    const btCollisionObject& other = *result.m_hitCollisionObject;
    if (IsTrigger(other)) {
      Collider& trigger = ColliderOf(other);
      _crossings->push_back({&trigger, trigger.RegistrationId(), result.m_hitFraction});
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
  const btCollisionObject* _self;
  int _layer;
  const LayerMatrix* _layers;
  std::vector<CapsuleQueries::Crossing>* _crossings;
  btVector3 _sweptMin;
  btVector3 _sweptMax;
};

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

bool CapsuleQueries::Sweep(Vector3 from, Vector3 direction, float distance, Hit& hit,
                           std::vector<Crossing>& crossings) const {
  const std::size_t firstCrossing = crossings.size();
  btVector3 startMin;
  btVector3 startMax;
  btVector3 endMin;
  btVector3 endMax;
  _shape->getAabb(At(from), startMin, startMax);
  _shape->getAabb(At(from + direction * distance), endMin, endMax);
  startMin.setMin(endMin);
  startMax.setMax(endMax);
  SweepCallback callback(*_capsule, _layer, *_layers, crossings, startMin, startMax);
  _bullet->Dynamics().convexSweepTest(_shape, At(from), At(from + direction * distance), callback, 0.0f);
  // Triggers beyond the blocking hit were not reached.
  const float reached = callback.m_closestHitFraction;
  crossings.erase(std::remove_if(crossings.begin() + static_cast<std::ptrdiff_t>(firstCrossing), crossings.end(),
                                 [&](const Crossing& crossing) { return crossing.fraction > reached; }),
                  crossings.end());
  if (callback.hitObject == nullptr) return false;
  hit.collider = &ColliderOf(*callback.hitObject);
  hit.point = FromBullet(callback.point);
  hit.contact.distance = callback.m_closestHitFraction * distance;
  hit.contact.normal = FromBullet(callback.normal).Normalized();
  return true;
}

bool CapsuleQueries::DeepestOverlap(Vector3 position, float& depth, Vector3& out) const {
  _capsule->setWorldTransform(At(position));
  OverlapCallback callback(*_capsule, _layer, *_layers);
  _bullet->Dynamics().contactTest(_capsule, callback);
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
