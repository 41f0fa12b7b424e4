#pragma once

#include <memory>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btVector3;

namespace Engine {

class LayerMatrix;

/// The Bullet objects of one physics service. Pairs of objects whose layers are set to ignore each
/// other are dropped before the narrow phase, so a change of the layer matrix counts at the next step.
/// Each Bullet object keeps its collider in its user pointer.
///
/// Triggers that Bullet does not move (all but those of loose bodies) live in a broad-phase tree of their own,
/// outside the simulated world: sweeps and loose bodies never meet them, and the physics service looks them up
/// near what moves, which costs nothing where there are none.
class BulletWorld {
public:
  explicit BulletWorld(const LayerMatrix& layers);
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  btDiscreteDynamicsWorld& Dynamics() { return *_world; }
  /// Into the triggers' tree or the simulated world, as `InTriggerTree` says.
  void Add(btRigidBody& body);
  void Remove(btRigidBody& body);
  /// Refreshes the broad phase after an object was placed elsewhere.
  void Moved(btCollisionObject& object);
  /// The same for an object that does not move with a loose body, when the caller knows the bounds Bullet's shape
  /// gives it where it now stands (from `low` to `high`).
  void Placed(btCollisionObject& object, btVector3 low, btVector3 high);
  void Step(float seconds);
  /// Rebuilds both broad-phase trees balanced once as many objects joined as there were before (a level being
  /// built): joined one by one along a level, a tree grows lopsided and deep, and every query pays for it.
  void BalanceIfGrown();
  /// Drops every contact Bullet keeps between moving bodies and the rest and wakes them, so a pair whose
  /// layers stopped colliding is not held by contacts found before.
  void DropContacts();

  /// A collider switched off keeps its Bullet object, with every collision filtered off, so switching it on again
  /// allocates nothing. Queries leave out what `InPlay` says is off.
  void SetInPlay(btCollisionObject& object, bool inPlay);
  static bool InPlay(const btBroadphaseProxy& proxy);

  /// Runs `visit` with the broad-phase proxy of every object of the simulated world (solids and loose triggers)
  /// whose bounds overlap the box from `low` to `high`.
  template <class Visit>
  void ForEachSolidNear(const btVector3& low, const btVector3& high, Visit&& visit) {
    ForEachNear(*_broadphase, low, high, visit);
  }
  /// The same for the triggers' tree.
  template <class Visit>
  void ForEachTriggerNear(const btVector3& low, const btVector3& high, Visit&& visit) {
    ForEachNear(*_triggers, low, high, visit);
  }
  /// A trigger that Bullet does not move.
  static bool InTriggerTree(const btCollisionObject& object);

private:
  /// Bullet's own box query walks both trees of a broad phase in the same order, but calls through two virtual
  /// functions for every object it finds; every move of every character asks it, so the walk is done here.
  template <class Visit>
  static void ForEachNear(const btDbvtBroadphase& broadphase, const btVector3& low, const btVector3& high,
                          Visit& visit);

  std::unique_ptr<btCollisionConfiguration> _configuration;
  std::unique_ptr<btCollisionDispatcher> _dispatcher;
  std::unique_ptr<btDbvtBroadphase> _broadphase;
  std::unique_ptr<btDbvtBroadphase> _triggers;
  std::unique_ptr<btConstraintSolver> _solver;
  std::unique_ptr<btDiscreteDynamicsWorld> _world;
  int _objects = 0;
  int _joinedSinceBalance = 0;
};

template <class Visit>
void BulletWorld::ForEachNear(const btDbvtBroadphase& broadphase, const btVector3& low, const btVector3& high,
                              Visit& visit) {
  const btDbvtVolume bounds = btDbvtVolume::FromMM(low, high);
  for (const btDbvt& tree : broadphase.m_sets) {
    if (tree.m_root == nullptr) continue;
    // Bullet's stack on the call stack, growing onto the heap only for a tree deeper than any a level makes.
    btAlignedObjectArray<const btDbvtNode*> stack;
    const btDbvtNode* room[btDbvt::SIMPLE_STACKSIZE];
    stack.initializeFromBuffer(room, 0, btDbvt::SIMPLE_STACKSIZE);
    if (!Intersect(tree.m_root->volume, bounds)) continue;
    stack.push_back(tree.m_root);
    do {
      const btDbvtNode* node = stack[stack.size() - 1];
      stack.pop_back();
      if (node->isleaf()) {
        visit(*static_cast<const btBroadphaseProxy*>(node->data));
        continue;
      }
      // Both children are tested before either is walked, so their two reads from memory overlap.
      const btDbvtNode* first = node->childs[0];
      const btDbvtNode* second = node->childs[1];
      const bool meetsFirst = Intersect(first->volume, bounds);
      const bool meetsSecond = Intersect(second->volume, bounds);
      if (meetsFirst) stack.push_back(first);
      if (meetsSecond) stack.push_back(second);
    } while (stack.size() > 0);
  }
}

/// The layer of the Bullet object's collider, read from its scene object, so a change of layer counts at once
/// for sweeps and queries as well as for the next step.
int LayerOf(const btCollisionObject& object);

/// A Bullet object that blocks nothing.
bool IsTrigger(const btCollisionObject& object);

}  // namespace Engine
