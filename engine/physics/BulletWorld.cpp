#include "engine/physics/BulletWorld.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMatrix.h"

namespace Engine {

namespace {

/// How far a moving object's broad-phase leaf reaches ahead of it, in half its size along each axis.
constexpr btScalar LeafStretch = 2.0f;
/// A balanced tree is split top-down into groups of at most this many objects, each joined bottom-up by pairing
/// the two that make the smallest box. The pairing costs the cube of the group's size: at Bullet's own 128 a level's
/// first frame spent some 3.5 ms on it, at 16 some 0.15 ms, for queries about 2 % slower on a level of 2,000 boxes.
constexpr int BalancedGroup = 16;

std::unique_ptr<btDbvtBroadphase> MakeBroadphase() {
  auto broadphase = std::make_unique<btDbvtBroadphase>();
  // Pairs matter only to the loose bodies' simulation, which finds them when it steps; looking for them after
  // every move of a character would be wasted. Moving objects get leaves stretched ahead of them, so most moves
  // stay inside their leaf and leave the tree as it is.
  broadphase->m_deferedcollide = true;
  broadphase->setVelocityPrediction(LeafStretch);
  return broadphase;
}

// Bullet's broad phase keeps two trees: one of what moves, which every move reshapes and walks, and one of what stays
// still. An object starts in the first and is moved to the second only by the pair search, after two searches
// unmoved; the pair search runs only while loose bodies step. A still collider goes to the second as it joins, so
// the first holds only what moves. Bullet's own moves between the trees do what this does, and it moves an object
// back itself when it is placed elsewhere, into the first tree, allocating its nodes there; a still collider placed
// elsewhere (a token popping in) is moved within the second instead (`MoveStill`), reusing its nodes.
void Unlink(btDbvtProxy& proxy, btDbvtProxy*& list) {
  if (proxy.links[0] != nullptr) {
    proxy.links[0]->links[1] = proxy.links[1];
  } else {
    list = proxy.links[1];
  }
  if (proxy.links[1] != nullptr) proxy.links[1]->links[0] = proxy.links[0];
}

void Link(btDbvtProxy& proxy, btDbvtProxy*& list) {
  proxy.links[0] = nullptr;
  proxy.links[1] = list;
  if (list != nullptr) list->links[0] = &proxy;
  list = &proxy;
}

constexpr int Still = btDbvtBroadphase::STAGECOUNT;

void SettleStill(btDbvtBroadphase& broadphase, btBroadphaseProxy& handle) {
  auto& proxy = static_cast<btDbvtProxy&>(handle);
  if (proxy.stage == Still) return;
  Unlink(proxy, broadphase.m_stageRoots[proxy.stage]);
  Link(proxy, broadphase.m_stageRoots[Still]);
  broadphase.m_sets[0].remove(proxy.leaf);
  proxy.leaf = broadphase.m_sets[1].insert(btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax), &proxy);
  proxy.stage = Still;
}

/// Whether the object was placed in the still tree and was moved within it, to the bounds `low` to `high`.
bool MoveStill(btDbvtBroadphase& broadphase, btBroadphaseProxy& handle, const btVector3& low, const btVector3& high) {
  auto& proxy = static_cast<btDbvtProxy&>(handle);
  if (proxy.stage != Still) return false;
  proxy.m_aabbMin = low;
  proxy.m_aabbMax = high;
  btDbvtVolume bounds = btDbvtVolume::FromMM(low, high);
  broadphase.m_sets[1].update(proxy.leaf, bounds);
  broadphase.m_needcleanup = true;
  return true;
}

class LayerDispatcher final : public btCollisionDispatcher {
public:
  LayerDispatcher(btCollisionConfiguration* configuration, const LayerMatrix& layers)
      : btCollisionDispatcher(configuration), _layers(&layers) {}

  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return _layers->Collide(LayerOf(*a), LayerOf(*b)) && btCollisionDispatcher::needsCollision(a, b);
  }

private:
  const LayerMatrix* _layers;
};

}  // namespace

bool IsTrigger(const btCollisionObject& object) {
  return (object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

bool BulletWorld::InTriggerTree(const btCollisionObject& object) {
  return IsTrigger(object) && object.isStaticOrKinematicObject();
}

int LayerOf(const btCollisionObject& object) {
  return static_cast<const Collider*>(object.getUserPointer())->Object().Layer();
}

BulletWorld::BulletWorld(const LayerMatrix& layers) {
  btDefaultCollisionConstructionInfo info;
  // Bullet's pools are filled on creation; small ones keep a world cheap to make and grow when needed.
  info.m_defaultMaxPersistentManifoldPoolSize = 512;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  _configuration = std::make_unique<btDefaultCollisionConfiguration>(info);
  _dispatcher = std::make_unique<LayerDispatcher>(_configuration.get(), layers);
  _broadphase = MakeBroadphase();
  // Its own pairs are never asked for: the physics service finds trigger contacts itself.
  _triggers = MakeBroadphase();
  _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  _world = std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                     _configuration.get());
  // Objects that did not move keep their bounds; the physics service refreshes the ones it moves.
  _world->setForceUpdateAllAabbs(false);
  _world->setGravity(btVector3(0.0f, -9.81f, 0.0f));
}

BulletWorld::~BulletWorld() = default;

void BulletWorld::Add(btRigidBody& body) {
  ++_objects;
  ++_joinedSinceBalance;
  if (!InTriggerTree(body)) {
    _world->addRigidBody(&body);
    if (body.isStaticObject()) SettleStill(*_broadphase, *body.getBroadphaseHandle());
    return;
  }
  btVector3 low;
  btVector3 high;
  body.getCollisionShape()->getAabb(body.getWorldTransform(), low, high);
  body.setBroadphaseHandle(_triggers->createProxy(low, high, body.getCollisionShape()->getShapeType(), &body,
                                                  btBroadphaseProxy::SensorTrigger, btBroadphaseProxy::AllFilter,
                                                  _dispatcher.get()));
  if (body.isStaticObject()) SettleStill(*_triggers, *body.getBroadphaseHandle());
}

void BulletWorld::Remove(btRigidBody& body) {
  --_objects;
  if (!InTriggerTree(body)) {
    _world->removeRigidBody(&body);
    return;
  }
  _triggers->destroyProxy(body.getBroadphaseHandle(), _dispatcher.get());
  body.setBroadphaseHandle(nullptr);
}

void BulletWorld::BalanceIfGrown() {
  if (2 * _joinedSinceBalance < _objects) return;
  _joinedSinceBalance = 0;
  for (btDbvtBroadphase* broadphase : {_broadphase.get(), _triggers.get()}) {
    for (btDbvt& tree : broadphase->m_sets) tree.optimizeTopDown(BalancedGroup);
  }
}

void BulletWorld::Moved(btCollisionObject& object) {
  // A loose body's bounds also cover where it is heading; Bullet's own update knows how.
  if (!object.isStaticOrKinematicObject()) {
    _world->updateSingleAabb(&object);
    return;
  }
  btVector3 low;
  btVector3 high;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
  Placed(object, low, high);
}

void BulletWorld::Placed(btCollisionObject& object, btVector3 low, btVector3 high) {
  const bool inTriggerTree = InTriggerTree(object);
  if (!inTriggerTree) {
    // The world's objects reach as far as Bullet keeps contacts, as Bullet itself places them.
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    low -= threshold;
    high += threshold;
  }
  btDbvtBroadphase& broadphase = inTriggerTree ? *_triggers : *_broadphase;
  if (object.isStaticObject() && MoveStill(broadphase, *object.getBroadphaseHandle(), low, high)) return;
  broadphase.setAabb(object.getBroadphaseHandle(), low, high, _dispatcher.get());
}

void BulletWorld::SetInPlay(btCollisionObject& object, bool inPlay) {
  btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
  if (!inPlay) {
    proxy.m_collisionFilterGroup = 0;
    proxy.m_collisionFilterMask = 0;
    if (!InTriggerTree(object)) _broadphase->getOverlappingPairCache()->cleanProxyFromPairs(&proxy, _dispatcher.get());
    return;
  }
  // The filters Bullet gives an object when it joins.
  if (InTriggerTree(object)) {
    proxy.m_collisionFilterGroup = btBroadphaseProxy::SensorTrigger;
    proxy.m_collisionFilterMask = btBroadphaseProxy::AllFilter;
  } else if (object.isStaticOrKinematicObject()) {
    proxy.m_collisionFilterGroup = btBroadphaseProxy::StaticFilter;
    proxy.m_collisionFilterMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
  } else {
    proxy.m_collisionFilterGroup = btBroadphaseProxy::DefaultFilter;
    proxy.m_collisionFilterMask = btBroadphaseProxy::AllFilter;
  }
}

bool BulletWorld::InPlay(const btBroadphaseProxy& proxy) { return proxy.m_collisionFilterGroup != 0; }

void BulletWorld::Step(float seconds) { _world->stepSimulation(seconds, 0, seconds); }

void BulletWorld::DropContacts() {
  btOverlappingPairCache& pairs = *_broadphase->getOverlappingPairCache();
  for (int i = 0; i < _world->getNumCollisionObjects(); ++i) {
    btCollisionObject& object = *_world->getCollisionObjectArray()[i];
    if (object.isStaticObject()) continue;
    pairs.cleanProxyFromPairs(object.getBroadphaseHandle(), _dispatcher.get());
    // A body resting on what it no longer meets must wake up to fall.
    object.activate(true);
  }
}

}  // namespace Engine
