#pragma once

#include "engine/math/Vector3.h"

namespace Engine {

class CapsuleController;
class Collider;

/// One collider a capsule controller touched during a move.
struct ControllerHit {
  CapsuleController* controller = nullptr;
  Collider* collider = nullptr;
  /// The contact point and the surface normal there, in world space.
  Vector3 point;
  Vector3 normal;
  /// The direction of the part of the move that met the collider, and how far it went before it did.
  Vector3 moveDirection;
  float moveLength = 0.0f;
};

}  // namespace Engine
