/*
 * Takes a rest position once and writes rest plus offset each frame, so offsets never add up, and
 * a position set elsewhere lasts only until the next frame.
 */
#include "animation/loops/MoveAnimationLoop.h"

#include "engine/core/Transform.h"
#include "engine/world/World.h"

namespace Lumora::Modules::AnimationSystem {

void MoveAnimationLoop::OnCreate() { _startPos = local ? GetTransform().LocalPosition() : GetTransform().Position(); }

void MoveAnimationLoop::OnEnabled() {
  SineAnimationLoop::OnEnabled();
  // Must follow the base call, whose reset would overwrite it. A value of 0.5 at speed 5 starts
  // the wave at 2.5 radians, about 0.6 of the amplitude.
  if (randomStart) _timer = World().Random().Value();
}

void MoveAnimationLoop::Apply(Engine::Vector3 offset) {
  if (local) {
    GetTransform().SetLocalPosition(_startPos + offset);
  } else {
    GetTransform().SetPosition(_startPos + offset);
  }
}

void MoveAnimationLoop::Fields(Engine::FieldVisitor& visitor) {
  SineAnimationLoop::Fields(visitor);
  visitor("local", local);
  visitor("randomStart", randomStart);
}

}  // namespace Lumora::Modules::AnimationSystem
