#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Ravlin::Core {

/// `v` made unit length; the zero vector when it is 1e-5 long or shorter.
inline Engine::Vector3 UnitOrZero(Engine::Vector3 v) {
  const float length = v.Magnitude();
  return length > 1e-5f ? v / length : Engine::Vector3::Zero();
}

/// The ground part of `v` (its vertical part dropped), made unit length or zero.
inline Engine::Vector3 FlatUnitOrZero(Engine::Vector3 v) { return UnitOrZero({v.x, 0.0f, v.z}); }

/// Turns `transform` part of the way towards looking along the ground part of `direction`: a spherical
/// interpolation with factor `share`, clamped to 0 to 1.
inline void TurnTowards(Engine::Transform& transform, Engine::Vector3 direction, float share) {
  transform.SetRotation(Engine::Quaternion::Slerp(transform.Rotation(),
                                                  Engine::Quaternion::LookRotation(FlatUnitOrZero(direction)), share));
}

}  // namespace Ravlin::Core
