/*
 * Decides whether two convex shapes overlap by measuring the gap between their cores and comparing
 * it with the sum of their margins. Each shape is first reduced to a segment or a box; if a
 * formula covers that pairing, it gives the answer. Any other shape or pairing falls through to
 * Bullet's GJK solver. The formulas work with squared distances, which spares the square roots.
 */
#include "engine/physics/ShapeOverlap.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// A shape's core: a segment from `centre - axis * half` to `centre + axis * half` (a point when `half` is 0), or a
/// box of `halfExtents` turned by `basis` around `centre`.
struct Core {
  bool box = false;
  btVector3 centre;
  btVector3 axis;
  btScalar half = 0.0f;
  btVector3 halfExtents;
  btMatrix3x3 basis;
};

// Returns false for other shape types, and `core` is then only partly filled. A sphere's axis is
// arbitrary, as its `half` stays 0. Bullet reports the radius of spheres and capsules as their
// margin, so it is not stored here.
bool CoreOf(const btConvexShape& shape, const btTransform& placed, Core& core) {
  core.centre = placed.getOrigin();
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
      core.axis = btVector3(0.0f, 1.0f, 0.0f);
      return true;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      core.axis = placed.getBasis().getColumn(capsule.getUpAxis());
      core.half = capsule.getHalfHeight();
      return true;
    }
    case BOX_SHAPE_PROXYTYPE:
      core.box = true;
      // Without the margin, because the caller adds the margins of both shapes later.
      core.halfExtents = static_cast<const btBoxShape&>(shape).getHalfExtentsWithoutMargin();
      core.basis = placed.getBasis();
      return true;
    default:
      return false;
  }
}

/// The squared distance between two segments (closest points of two segments, clamped to their ends).
btScalar SegmentsDistanceSquared(const Core& a, const Core& b) {
  const btVector3 startA = a.centre - a.axis * a.half;
  const btVector3 startB = b.centre - b.axis * b.half;
  // Points are written as start + along * s, with s (or t on the other segment) from 0 to 1.
  const btVector3 alongA = a.axis * (2.0f * a.half);
  const btVector3 alongB = b.axis * (2.0f * b.half);
  const btVector3 apart = startA - startB;
  const btScalar lengthA = alongA.length2();
  const btScalar lengthB = alongB.length2();
  const btScalar onB = alongB.dot(apart);
  btScalar s = 0.0f;
  btScalar t = 0.0f;
  // Segments without length are handled apart, as their squared length is a divisor below.
  if (lengthA <= SIMD_EPSILON && lengthB <= SIMD_EPSILON) return apart.length2();
  if (lengthA <= SIMD_EPSILON) {
    t = std::clamp(onB / lengthB, btScalar(0), btScalar(1));
  } else {
    const btScalar onA = alongA.dot(apart);
    if (lengthB <= SIMD_EPSILON) {
      s = std::clamp(-onA / lengthA, btScalar(0), btScalar(1));
    } else {
      const btScalar across = alongA.dot(alongB);
      const btScalar denominator = lengthA * lengthB - across * across;
      // Parallel segments have no single closest pair, so s starts at 0 and the clamping below
      // corrects it. For x from 0 to 2 against x from 5 to 7, t comes out as -2.5 and is set to 0,
      // then s becomes 2.5 clamped to 1, giving 3 squared = 9.
      s = denominator > SIMD_EPSILON
              ? std::clamp((across * onB - onA * lengthB) / denominator, btScalar(0), btScalar(1))
              : btScalar(0);
      t = (across * s + onB) / lengthB;
      // Once t is clamped to an end, the earlier s no longer fits and is solved again for that
      // end.
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-onA / lengthA, btScalar(0), btScalar(1));
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((across - onA) / lengthA, btScalar(0), btScalar(1));
      }
    }
  }
  return ((startA + alongA * s) - (startB + alongB * t)).length2();
}

/// The squared distance between a segment and a box when the segment is a point or runs along one of the box's
/// axes (false otherwise: the general case is left to GJK).
bool SegmentBoxDistanceSquared(const Core& segment, const Core& box, btScalar& distance) {
  // The transpose undoes a rotation, so this brings the segment into the box's own frame.
  const btVector3 centre = box.basis.transpose() * (segment.centre - box.centre);
  const btVector3 axis = box.basis.transpose() * segment.axis;
  int along = -1;
  // A point has no direction: `along` stays -1 and no side is lengthened below.
  if (segment.half > 0.0f) {
    along = axis.absolute().maxAxis();
    constexpr btScalar Aslant = 1e-5f;
    for (int other = 0; other < 3; ++other) {
      if (other != along && std::fabs(axis[other]) > Aslant) return false;
    }
  }
  distance = 0.0f;
  for (int i = 0; i < 3; ++i) {
    // Lengthening the box by the segment's half turns the problem into point against box. With a
    // half extent of 1, a segment half of 0.5 and the centre 2 away on that axis, the reach is 1.5
    // and 0.5 squared = 0.25 is added.
    const btScalar reach = box.halfExtents[i] + (i == along ? segment.half : btScalar(0));
    const btScalar outside = std::max(std::fabs(centre[i]) - reach, btScalar(0));
    distance += outside * outside;
  }
  return true;
}

// Returns whether a formula applied, not whether the shapes overlap; on false, `overlaps` is left
// untouched. Two boxes have no formula here.
bool ClosedFormOverlap(const Core& a, const Core& b, btScalar margins, bool& overlaps) {
  btScalar distance = 0.0f;
  if (!a.box && !b.box) {
    distance = SegmentsDistanceSquared(a, b);
  } else if (a.box != b.box) {
    if (!SegmentBoxDistanceSquared(a.box ? b : a, a.box ? a : b, distance)) return false;
  } else {
    return false;
  }
  // Strictly less, so shapes that exactly touch do not overlap.
  overlaps = distance < margins * margins;
  return true;
}

}  // namespace

bool ShapesOverlap(const btConvexShape& shape, const btTransform& placed, const btCollisionObject& object) {
  const auto& other = static_cast<const btConvexShape&>(*object.getCollisionShape());
  const btScalar margins = shape.getMargin() + other.getMargin();
  Core core;
  Core otherCore;
  bool overlaps = false;
  if (CoreOf(shape, placed, core) && CoreOf(other, object.getWorldTransform(), otherCore) &&
      ClosedFormOverlap(core, otherCore, margins, overlaps)) {
    return overlaps;
  }
  btGjkEpaSolver2::sResults result;
  // The offset between the centres gives GJK a first direction to search in.
  const btVector3 guess = object.getWorldTransform().getOrigin() - placed.getOrigin();
  // False means the cores themselves intersect or the solver failed; only the first counts as an
  // overlap.
  if (!btGjkEpaSolver2::Distance(&shape, placed, &other, object.getWorldTransform(), guess, result)) {
    return result.status == btGjkEpaSolver2::sResults::Penetrating;
  }
  return result.distance < margins;
}

}  // namespace Engine
