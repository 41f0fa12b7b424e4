#pragma once

class btCollisionObject;
class btConvexShape;
class btTransform;

namespace Engine {

/// True when `shape` placed at `placed` overlaps the (convex) shape of `object`, as Bullet's GJK would say: their
/// cores (a sphere's centre, a capsule's axis, a box shrunk by its margin) lie closer than their margins together.
/// Spheres, capsules and boxes met by a point or by a segment along one of the box's axes (an upright capsule and a
/// box turned about the vertical) are answered in closed form; the rest by GJK, without a costly penetration depth.
bool ShapesOverlap(const btConvexShape& shape, const btTransform& placed, const btCollisionObject& object);

}  // namespace Engine
