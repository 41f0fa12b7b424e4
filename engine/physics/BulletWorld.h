#pragma once

#include <memory>

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace Engine {

class LayerMatrix;

/// The Bullet objects of one physics service. Pairs of objects whose layers are set to ignore each
/// other are dropped before the narrow phase, so a change of the layer matrix counts at the next step.
/// Each Bullet object keeps its collider in its user pointer.
class BulletWorld {
public:
  explicit BulletWorld(const LayerMatrix& layers);
  ~BulletWorld();
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  btDiscreteDynamicsWorld& Dynamics() { return *_world; }
  void Add(btRigidBody& body);
  void Remove(btRigidBody& body);
  /// Refreshes the broad phase after an object was placed elsewhere.
  void Moved(btCollisionObject& object);
  void Step(float seconds);
  /// Drops every contact Bullet keeps between moving bodies and the rest and wakes them, so a pair whose
  /// layers stopped colliding is not held by contacts found before.
  void DropContacts();

private:
  std::unique_ptr<btCollisionConfiguration> _configuration;
  std::unique_ptr<btCollisionDispatcher> _dispatcher;
  std::unique_ptr<btBroadphaseInterface> _broadphase;
  std::unique_ptr<btConstraintSolver> _solver;
  std::unique_ptr<btDiscreteDynamicsWorld> _world;
};

/// The layer of the Bullet object's collider, read from its scene object, so a change of layer counts at once
/// for sweeps and queries as well as for the next step.
int LayerOf(const btCollisionObject& object);

}  // namespace Engine
