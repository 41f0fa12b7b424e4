#pragma once

#include <cstdint>
#include <vector>

#include <LinearMath/btVector3.h>

#include "engine/math/Vector3.h"
#include "engine/physics/SlideSolver.h"

class btCollisionObject;
class btConvexShape;

namespace Engine {

class BulletWorld;
class Collider;
class LayerMatrix;

/// The Bullet side of the capsule controller, nothing but queries: what the capsule meets along a sweep, the triggers
/// it crosses, the way out of what it stands in, and the box faces it may rest on. The controller decides what the
/// answers mean. The colliders a move may meet are looked up once, in each broad phase, for a box around the whole
/// move (`Nearby`), and every query of the move tests only those.
class CapsuleQueries {
public:
  /// A trigger a sweep crossed before anything blocked it.
  struct Crossing {
    Collider* trigger;
    std::uint32_t id;
    float fraction;
  };
  /// The closest solid collider along a sweep.
  struct Hit {
    Collider* collider = nullptr;
    Vector3 point;
    SweepContact contact;
  };
  /// The solids and triggers the capsule may meet within a box, kept by the controller so that its lists keep their
  /// room from move to move. Valid for one move only: colliders may go away between moves.
  struct Nearby {
    std::vector<btCollisionObject*> solids;
    std::vector<btCollisionObject*> triggers;
    btVector3 low;
    btVector3 high;
  };

  /// The bounds of a shape around its centre.
  struct Bounds {
    btVector3 low;
    btVector3 high;
  };

  /// `capsule`: the controller's own Bullet object (left out of every query), swept as `shape` (with bounds `own`
  /// around its centre: the capsule never turns) on `layer`. Looks up what lies within `reach` of the capsule where
  /// it stands into `nearby`.
  CapsuleQueries(BulletWorld& bullet, const LayerMatrix& layers, btCollisionObject& capsule, const btConvexShape& shape,
                 const Bounds& own, int layer, Nearby& nearby, float reach);

  /// The capsule rests on `face` of a box, whose outward normal is `normal`: a sweep along the face or away from it
  /// cannot meet the box, so such sweeps leave it out.
  void RestOn(const btCollisionObject& face, Vector3 normal);
  /// Whether a solid collider blocks the capsule swept from `from` along the unit `direction` within `distance`;
  /// the triggers entered before the block (or along all of it) are added to `crossings`.
  bool Sweep(Vector3 from, Vector3 direction, float distance, Hit& hit, std::vector<Crossing>& crossings) const;
  /// The deepest overlap of the capsule placed at `position` with solid colliders: false when there is none,
  /// else its depth (negative) and the unit direction out of it.
  bool DeepestOverlap(Vector3 position, float& depth, Vector3& out) const;

  /// When `collider` is a box and `normal` the normal of one of its faces (not an edge or a corner), that face's
  /// own outward normal.
  static bool BoxFaceNormal(const Collider& collider, Vector3 normal, Vector3& faceNormal);
  /// When `point` lies over the face of the box `collider` whose outward normal is `faceNormal` (within the
  /// face's extent), its height above the face.
  static bool HeightOverBoxFace(const Collider& collider, Vector3 faceNormal, Vector3 point, float& height);

private:
  /// Looks up again when the box from `low` to `high` reaches beyond the one `nearby` was filled for.
  void Cover(const btVector3& low, const btVector3& high) const;
  void LookUp(const btVector3& low, const btVector3& high) const;
  /// The bounds of the capsule swept from `from` to `to`.
  void SweptBounds(Vector3 from, Vector3 to, btVector3& low, btVector3& high) const;
  void FindCrossings(Vector3 from, Vector3 to, float reached, std::vector<Crossing>& crossings) const;

  BulletWorld* _bullet;
  const LayerMatrix* _layers;
  btCollisionObject* _capsule;
  const btConvexShape* _shape;
  int _layer;
  Nearby* _nearby;
  Bounds _own;
  const btCollisionObject* _face = nullptr;
  Vector3 _faceNormal;
};

}  // namespace Engine
