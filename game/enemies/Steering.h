#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/Character.h"

namespace Ravlin::EnemySystem {

/// A rival's step along a unit (or zero) direction: the motor is handed `direction` × `moveSpeed` × the
/// time step, then the rival turns part of the way (time step × `rotateSpeed`) towards looking along it. A
/// zero direction leaves the rotation alone.
inline void MoveAndTurn(Core::Character& motor, Engine::Transform& self, Engine::Vector3 direction, float moveSpeed,
                        float rotateSpeed, float deltaTime) {
  motor.MoveController(direction * (moveSpeed * deltaTime));
  if (direction.SqrMagnitude() == 0.0f) return;
  self.SetRotation(
      Engine::Quaternion::Slerp(self.Rotation(), Engine::Quaternion::LookRotation(direction), deltaTime * rotateSpeed));
}

/// The ground offset from `from` to `to` (its vertical part dropped).
inline Engine::Vector3 FlatOffset(Engine::Vector3 from, Engine::Vector3 to) {
  return {to.x - from.x, 0.0f, to.z - from.z};
}

}  // namespace Ravlin::EnemySystem
