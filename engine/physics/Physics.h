#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerMatrix.h"

class btCollisionObject;
class btSphereShape;

namespace Engine {

class BulletWorld;
class Collider;
class Component;
class Guard;
class Log;
class PhysicsBody;

/// Whether a query sees trigger colliders: as `Physics::QueriesHitTriggers` says, never, or always.
enum class QueryTriggers { UseGlobal, Ignore, Collide };

/// The physics service of one world: colliders, loose bodies, the layer collision matrix, trigger
/// contacts and sphere queries. Bullet is made on first use, so a world without physics pays nothing.
class Physics {
public:
  static constexpr std::uint32_t AllLayers = ~std::uint32_t{0};

  /// Room made at creation for the enabled colliders of a busy level, so that tokens and steps switched on
  /// in the middle of a game do not grow the list.
  static constexpr std::size_t ColliderRoom = 1024;

  Physics(Log& log, Guard& guard);
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  /// Units per second squared; (0, -9.81, 0) at start.
  Vector3 Gravity() const { return _gravity; }
  void SetGravity(Vector3 gravity);
  /// Whether queries asked with `QueryTriggers::UseGlobal` see triggers; true at start.
  bool QueriesHitTriggers() const { return _queriesHitTriggers; }
  void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }

  /// Layers 0 to 31. Counts at once for controllers, bodies and trigger contacts.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  bool LayersCollide(int a, int b) const { return _layers.Collide(a, b); }

  /// True when a sphere overlaps any collider on a layer of `layerMask`.
  bool CheckSphere(Vector3 centre, float radius, std::uint32_t layerMask = AllLayers,
                   QueryTriggers triggerQuery = QueryTriggers::UseGlobal);
  /// The colliders a sphere overlaps, into `results` (cleared first); returns how many.
  std::size_t OverlapSphere(Vector3 centre, float radius, std::vector<Collider*>& results,
                            std::uint32_t layerMask = AllLayers, QueryTriggers triggerQuery = QueryTriggers::UseGlobal);
  std::vector<Collider*> OverlapSphere(Vector3 centre, float radius, std::uint32_t layerMask = AllLayers,
                                       QueryTriggers triggerQuery = QueryTriggers::UseGlobal);

  /// One physics step: colliders follow their transforms, loose bodies move, trigger contacts are reported.
  void Step(float seconds);

  // Internal, for the lifecycle: a component was added to an object while it is off.
  void AttachedOff(Component& component);

  // Internal, for the capsule controller.
  /// Bullet, made on first use, with every registered collider built.
  BulletWorld& Bullet();
  const LayerMatrix& Layers() const { return _layers; }
  /// A move crossed this pair between steps; it counts as touching in the next step.
  void Crossed(Collider& mover, Collider& trigger) { _contacts.Crossed(mover, trigger); }

private:
  friend class Collider;
  friend class PhysicsBody;

  void Register(Collider& collider);
  /// The collider is switched off; `report`: end its contacts with reports (false only while the world tears down).
  void Unregister(Collider& collider, bool report);
  /// The collider is destroyed: its Bullet object goes too.
  void Forget(Collider& collider);
  /// The collider is off and has no Bullet object yet: one is made at the next build, filtered off.
  void MakeAhead(Collider& collider);
  void BodyChanged(PhysicsBody& body);
  void SyncAll(BulletWorld& bullet);
  void FindTriggerContacts(BulletWorld& bullet);
  bool SeesTriggers(QueryTriggers triggerQuery) const;
  /// Runs `found` for every collider overlapping the sphere; stops when it returns false.
  template <class Found>
  void QuerySphere(Vector3 centre, float radius, std::uint32_t layerMask, QueryTriggers triggerQuery, Found&& found);

  Log* _log;
  LayerMatrix _layers;
  Vector3 _gravity{0.0f, -9.81f, 0.0f};
  bool _queriesHitTriggers = true;
  std::unique_ptr<BulletWorld> _bullet;
  std::vector<Collider*> _colliders;
  std::vector<Collider*> _moving;
  /// Colliders switched off before their Bullet object was made; they get one, filtered off, at the next build.
  std::vector<Ref<Collider>> _ahead;
  std::uint32_t _nextId = 1;
  int _dynamicBodies = 0;
  bool _buildPending = false;
  ContactTracker _contacts;
  std::unique_ptr<btSphereShape> _querySphere;
  std::unique_ptr<btCollisionObject> _queryObject;
};

}  // namespace Engine
