#include "engine/physics/SlideSolver.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

SlideSolver::SlideSolver(float skin, float slopeLimitDegrees)
    : _skin(skin), _groundCosine(std::cos(Mathf::Clamp(slopeLimitDegrees, 0.0f, 90.0f) * Mathf::Deg2Rad)) {}

SlideContact SlideSolver::Meet(Progress& progress, Vector3& position, Vector3 direction, float length,
                               const SweepContact& hit) const {
  SlideContact contact;
  Vector3 normal = Vector3::Dot(hit.normal, direction) > 0.0f ? -hit.normal : hit.normal;
  // Stop where the mover is `skin` away from the surface, measured along its normal; when it already was
  // closer, step back out along the normal, never back along the move.
  const float facing = -Vector3::Dot(normal, direction);
  const float travel = Mathf::Clamp(hit.distance - _skin / std::max(facing, 0.05f), 0.0f, length);
  position += direction * travel;
  const float gap = (hit.distance - travel) * facing;
  if (gap < _skin) position += normal * (_skin - gap);
  contact.normal = normal;
  contact.travel = travel;
  contact.startedOnIt = hit.distance < SmallestMove;
  if (normal.y >= _groundCosine) {
    contact.side = CollisionFlags::Below;
  } else if (normal.y <= -_groundCosine) {
    contact.side = CollisionFlags::Above;
  } else {
    contact.side = CollisionFlags::Sides;
  }

  const Vector3 leftover = direction * (length - travel);
  Vector3 along = Vector3::ProjectOnPlane(leftover, normal);
  if (along.y > 0.0f && normal.y > 0.0f && normal.y < _groundCosine) {
    // Too steep to climb: it blocks like an upright wall.
    const Vector3 upright = Vector3(normal.x, 0.0f, normal.z).Normalized();
    along = Vector3::ProjectOnPlane(leftover, upright);
    normal = upright;
  }
  if (progress.touched && Vector3::Dot(along, progress.lastNormal) < 0.0f) {
    // Wedged between two surfaces: only the crease between them is free.
    const Vector3 crease = Vector3::Cross(progress.lastNormal, normal).Normalized();
    along = crease * Vector3::Dot(leftover, crease);
  }
  // Never slide back against the wanted motion.
  progress.remaining = Vector3::Dot(along, progress.motion) <= 0.0f ? Vector3::Zero() : along;
  progress.lastNormal = normal;
  progress.touched = true;
  return contact;
}

}  // namespace Engine
