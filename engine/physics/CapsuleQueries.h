#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/SlideSolver.h"

class btCollisionObject;
class btConvexShape;

namespace Engine {

class BulletWorld;
class Collider;
class LayerMatrix;

/// The Bullet side of the capsule controller, nothing but queries: what the capsule meets along a sweep, the way
/// out of what it stands in, and the box faces it may rest on. The controller decides what the answers mean.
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

  /// `capsule`: the controller's own Bullet object (left out of every query), swept as `shape` on `layer`.
  CapsuleQueries(BulletWorld& bullet, const LayerMatrix& layers, btCollisionObject& capsule, const btConvexShape& shape,
                 int layer)
      : _bullet(&bullet), _layers(&layers), _capsule(&capsule), _shape(&shape), _layer(layer) {}

  /// Whether a solid collider blocks the capsule swept from `from` along the unit `direction` within `distance`;
  /// the triggers crossed before the block (or along all of it) are added to `crossings`.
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
  BulletWorld* _bullet;
  const LayerMatrix* _layers;
  btCollisionObject* _capsule;
  const btConvexShape* _shape;
  int _layer;
};

}  // namespace Engine
