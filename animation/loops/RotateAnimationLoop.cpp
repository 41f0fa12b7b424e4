/*
 * Turns the wave's offset into a rotation and composes it with the one stored at creation, so each
 * frame's pose is computed afresh and no drift builds up.
 */
#include "animation/loops/RotateAnimationLoop.h"

#include "engine/core/Transform.h"

namespace Lumora::Modules::AnimationSystem {

void RotateAnimationLoop::OnCreate() { _startRot = local ? GetTransform().LocalRotation() : GetTransform().Rotation(); }

void RotateAnimationLoop::Apply(Engine::Vector3 offset) {
  // With amplitudes (0, 30, 0) and a wave of 0.5, the offset is 15 degrees about y.
  const Engine::Quaternion rotation = _startRot * Engine::Quaternion::Euler(offset);
  if (local) {
    GetTransform().SetLocalRotation(rotation);
  } else {
    GetTransform().SetRotation(rotation);
  }
}

void RotateAnimationLoop::Fields(Engine::FieldVisitor& visitor) {
  SineAnimationLoop::Fields(visitor);
  visitor("local", local);
}

}  // namespace Lumora::Modules::AnimationSystem
