/*
 * Keeps the list of enabled colliders matched to a Bullet world and answers trigger contacts and
 * sphere queries from it. New Bullet objects are not made at registration: a flag is set, and the
 * next call of `Bullet` builds whatever is waiting. A step syncs colliders with their transforms,
 * simulates, looks for trigger overlaps around the colliders that take part in motion, and then
 * lets the contact tracker report. Steps and queries share one search, which goes from bounding
 * boxes to a caller's filter to the exact shape test.
 */
#include "engine/physics/Physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/ShapeOverlap.h"

namespace Engine {

namespace {

// The cast is unchecked, so an object without a collider as its user pointer, such as the query
// sphere, must not get here.
Collider& ColliderOf(const btCollisionObject& object) { return *static_cast<Collider*>(object.getUserPointer()); }

// Calls `found` for every object the broad phase lists near `object` that `wanted` accepts and whose shape
// overlaps it, until `found` returns false.
template <class Wanted, class Found>
class OverlapSearch {
public:
  OverlapSearch(const btCollisionObject& object, Wanted& wanted, Found& found)
      : _object(&object), _wanted(&wanted), _found(&found) {}

  void operator()(const btBroadphaseProxy& proxy) {
    const auto& other = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
    // The tests run from cheap to costly, with the exact shape test last. `goesOn` is tested
    // first, so proxies offered after a stop do nothing.
    if (!goesOn || !BulletWorld::InPlay(proxy) || &other == _object || !(*_wanted)(other) || !Overlaps(other)) return;
    goesOn = (*_found)(ColliderOf(other));
  }

  bool goesOn = true;

private:
  bool Overlaps(const btCollisionObject& other) const {
    // Only convex shapes may be searched with, as the cast does not check.
    return ShapesOverlap(static_cast<const btConvexShape&>(*_object->getCollisionShape()), _object->getWorldTransform(),
                         other);
  }

  const btCollisionObject* _object;
  Wanted* _wanted;
  Found* _found;
};

/// Where an overlap search looks: the simulated world, the triggers' tree or both.
struct SearchIn {
  bool solids;
  bool triggers;
};

// `wanted` and `found` are copies that the search points to for the length of this call. A
// callback must therefore capture by reference whatever it wants to hand back to its caller.
template <class Wanted, class Found>
void ForEachOverlap(BulletWorld& bullet, const btCollisionObject& object, SearchIn where, Wanted wanted, Found found) {
  btVector3 low;
  btVector3 high;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
  OverlapSearch<Wanted, Found> search(object, wanted, found);
  if (where.solids) bullet.ForEachSolidNear(low, high, search);
  // A stop among the solids also skips the triggers.
  if (where.triggers && search.goesOn) bullet.ForEachTriggerNear(low, high, search);
}

}  // namespace

Physics::Physics(Log& log, Guard& guard) : _log(&log), _contacts(guard) { _colliders.reserve(ColliderRoom); }

Physics::~Physics() = default;

void Physics::SetGravity(Vector3 gravity) {
  if (!gravity.IsFinite()) {
    _log->Error("Physics.SetGravity: the gravity must be finite; it stays as it was");
    return;
  }
  _gravity = gravity;
  // Without a world yet, the stored value is enough: `Bullet` applies it on creation.
  if (_bullet) _bullet->Dynamics().setGravity(ToBullet(gravity));
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  // The matrix wraps its indices, so an unchecked layer 32 would change the row of layer 0 (32 &
  // 31 = 0).
  if (!LayerMatrix::IsLayer(a) || !LayerMatrix::IsLayer(b)) {
    _log->Error(LayerRangeError("Physics.IgnoreLayerCollision", std::to_string(a) + " and " + std::to_string(b)));
    return;
  }
  _layers.SetCollide(a, b, !ignore);
  if (ignore && _bullet) _bullet->DropContacts();
}

bool Physics::GetIgnoreLayerCollision(int a, int b) const {
  return LayerMatrix::IsLayer(a) && LayerMatrix::IsLayer(b) && !_layers.Collide(a, b);
}

void Physics::Register(Collider& collider) {
  // An id of 0 means not registered, so a second call changes nothing. Ids count up and are not
  // reused on enabling again, which keeps old contact pairs from matching.
  if (collider._id != 0) return;
  collider._id = _nextId++;
  collider._index = _colliders.size();
  _colliders.push_back(&collider);
  // The old object is kept only if the collider still belongs to the same body component.
  // `BodyChanged` walks registered colliders alone, so a change made while this one was off shows
  // up here and leads to a rebuild.
  if (collider._body != nullptr && collider.FindBody() == collider._bodyComponent) {
    // Switched off before: its Bullet object waited with its collisions filtered off.
    _bullet->SetInPlay(*collider._body, true);
    // `SyncAll` passes over colliders that are off, so the transform may have changed meanwhile.
    collider.Sync(*_bullet);
    return;
  }
  collider._needsBuild = true;
  _buildPending = true;
}

void Physics::Unregister(Collider& collider, bool report) {
  const std::uint32_t id = collider._id;
  if (id == 0) return;
  // Removal takes constant time: the last collider fills the gap and learns its new index. With
  // five colliders, removing index 1 moves index 4 there. Removing the last one just writes it
  // onto itself before the pop.
  Collider* last = _colliders.back();
  _colliders[collider._index] = last;
  last->_index = collider._index;
  _colliders.pop_back();
  // A loose body's object leaves the simulation; the rest wait, filtered off, to be switched on again.
  if (collider._motion == Collider::Motion::Dynamic) {
    collider.Release(_bullet.get());
    collider._needsBuild = true;
  } else if (collider._body != nullptr) {
    _bullet->SetInPlay(*collider._body, false);
  } else if (report) {
    // Never built so far. During teardown (`report` false) no object is prepared, as it would not
    // be used.
    MakeAhead(collider);
  }
  // The tracker finds the pairs by the collider's id, so the id is cleared only after this call.
  _contacts.Forget(collider, report);
  // A handler of the ended contacts may have enabled the collider again.
  if (collider._id == id) collider._id = 0;
}

void Physics::Forget(Collider& collider) {
  Unregister(collider, false);
  // Needed even when `Unregister` returned early, since a collider that was already off may still
  // hold its Bullet object.
  collider.Release(_bullet.get());
}

void Physics::AttachedOff(Component& component) {
  if (auto* collider = dynamic_cast<Collider*>(&component)) MakeAhead(*collider);
}

void Physics::MakeAhead(Collider& collider) {
  if (_ahead.empty()) _ahead.reserve(ColliderRoom);
  _ahead.emplace_back(&collider);
  _buildPending = true;
}

void Physics::BodyChanged(PhysicsBody& body) {
  for (Collider* collider : _colliders) {
    // The first test catches colliders tied to this body that have since left its hierarchy, the
    // second those below it that may now come under it.
    if (collider->_bodyComponent != &body && !collider->GetTransform().IsChildOf(body.GetTransform())) continue;
    collider->Release(_bullet.get());
    collider->_bodyComponent = nullptr;
    collider->_needsBuild = true;
    _buildPending = true;
  }
}

BulletWorld& Physics::Bullet() {
  if (!_bullet) {
    _bullet = std::make_unique<BulletWorld>(_layers);
    _bullet->Dynamics().setGravity(ToBullet(_gravity));
  }
  if (_buildPending) {
    _buildPending = false;
    for (Collider* collider : _colliders) {
      if (collider->_needsBuild) collider->Build(*_bullet);
    }
    for (const Ref<Collider>& waiting : _ahead) {
      // The list may be out of date by now: skip colliders that are gone, were enabled since, or
      // already have an object.
      if (!waiting || waiting->_id != 0 || waiting->_body != nullptr) continue;
      waiting->Build(*_bullet);
      // A loose body joins the simulation only when switched on.
      if (waiting->_motion == Collider::Motion::Dynamic) {
        waiting->Release(_bullet.get());
      } else {
        _bullet->SetInPlay(*waiting->_body, false);
      }
    }
    _ahead.clear();
    _bullet->BalanceIfGrown();
  }
  return *_bullet;
}

void Physics::Step(float seconds) {
  // Nothing can be left to report here: unregistering a collider also removes its pairs from the
  // tracker.
  if (_colliders.empty()) return;
  BulletWorld& bullet = Bullet();
  SyncAll(bullet);
  if (_dynamicBodies > 0) {
    bullet.Step(seconds);
    for (Collider* collider : _moving) collider->WriteBackDynamic();
  }
  // Runs after the simulation and write-back, so contacts are judged at the positions the step
  // ends with.
  FindTriggerContacts(bullet);
  // Cleared before the handlers run, as they may destroy colliders and these are raw pointers.
  _moving.clear();
  _contacts.FinishStep();
}

void Physics::SyncAll(BulletWorld& bullet) {
  _moving.clear();
  for (Collider* collider : _colliders) {
    if (collider->StillAsPlaced()) continue;
    collider->Sync(bullet);
    // Static colliders are synced but not listed, so two of them do not find each other as a
    // contact.
    if (collider->_motion != Collider::Motion::Static) _moving.push_back(collider);
  }
}

void Physics::FindTriggerContacts(BulletWorld& bullet) {
  for (Collider* collider : _moving) {
    const btCollisionObject& body = *collider->_body;
    const bool isTrigger = IsTrigger(body);
    // At least one side must be a trigger; two solids are no trigger contact.
    auto pairs = [&](const btCollisionObject& other) {
      return (isTrigger || IsTrigger(other)) && _layers.Collide(LayerOf(body), LayerOf(other));
    };
    // A moving solid looks only in the triggers' tree: a loose body's trigger, the one kind outside it, moves and
    // finds the pair itself.
    ForEachOverlap(bullet, body, {isTrigger, true}, pairs, [&](Collider& other) {
      // Two moving triggers find each other twice. The tracker's key puts the lower id first, so 3
      // with 7 and 7 with 3 become one pair and the repeat is dropped.
      _contacts.Touch(*collider, other);
      return true;
    });
  }
}

bool Physics::SeesTriggers(QueryTriggers triggerQuery) const {
  return triggerQuery == QueryTriggers::Collide || (triggerQuery == QueryTriggers::UseGlobal && _queriesHitTriggers);
}

template <class Found>
void Physics::QuerySphere(Vector3 centre, float radius, std::uint32_t layerMask, QueryTriggers triggerQuery,
                          Found&& found) {
  if (!centre.IsFinite() || !std::isfinite(radius) || radius < 0.0f) {
    _log->Error(
        "Physics sphere query: the centre and radius must be finite and the radius not negative; "
        "nothing is found");
    return;
  }
  if (_colliders.empty()) return;
  // Builds what is waiting but does not call `SyncAll`: colliders are found where they were last
  // synced.
  BulletWorld& bullet = Bullet();
  // The smallest sphere stands in for a point.
  const float queryRadius = std::max(radius, 1e-4f);
  // One sphere object serves all queries and is never added to the world. A `found` callback must
  // not start another query, which would move the sphere during the search.
  if (!_querySphere) {
    _querySphere = std::make_unique<btSphereShape>(queryRadius);
    _queryObject = std::make_unique<btCollisionObject>();
    _queryObject->setCollisionShape(_querySphere.get());
  }
  _querySphere->setUnscaledRadius(queryRadius);
  _queryObject->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(centre)));
  const bool seesTriggers = SeesTriggers(triggerQuery);
  // A mask of 4 accepts layer 2 only (4 >> 2 & 1 = 1). Triggers are tested here as well because a
  // loose body's trigger lies among the solids.
  auto wanted = [&](const btCollisionObject& other) {
    return (layerMask >> LayerOf(other) & 1u) != 0 && (seesTriggers || !IsTrigger(other));
  };
  ForEachOverlap(bullet, *_queryObject, {true, seesTriggers}, wanted, found);
}

bool Physics::CheckSphere(Vector3 centre, float radius, std::uint32_t layerMask, QueryTriggers triggerQuery) {
  bool overlaps = false;
  QuerySphere(centre, radius, layerMask, triggerQuery, [&](Collider&) {
    // One hit settles the answer, so returning false ends the search.
    overlaps = true;
    return false;
  });
  return overlaps;
}

std::size_t Physics::OverlapSphere(Vector3 centre, float radius, std::vector<Collider*>& results,
                                   std::uint32_t layerMask, QueryTriggers triggerQuery) {
  // Cleared before the query checks its input, so a refused query leaves an empty list and returns
  // 0.
  results.clear();
  QuerySphere(centre, radius, layerMask, triggerQuery, [&](Collider& collider) {
    if (std::find(results.begin(), results.end(), &collider) == results.end()) results.push_back(&collider);
    return true;
  });
  return results.size();
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 centre, float radius, std::uint32_t layerMask,
                                              QueryTriggers triggerQuery) {
  std::vector<Collider*> results;
  OverlapSphere(centre, radius, results, layerMask, triggerQuery);
  return results;
}

}  // namespace Engine
