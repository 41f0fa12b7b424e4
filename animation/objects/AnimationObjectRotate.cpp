/*
 * Builds a world rotation tween for the shared part flow.
 */
#include "animation/objects/AnimationObjectRotate.h"

#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"

namespace Lumora::Modules::AnimationSystem {

bool AnimationObjectRotate::StartTween(bool reverse) {
  if (!CheckTarget(static_cast<bool>(target), "rotate")) return false;
  // Both ends become orientations before tweening, so going from 0 to 360 degrees shows no turn:
  // the two are the same orientation.
  const Engine::Quaternion end = Engine::Quaternion::Euler(reverse ? from : to);
  Play(Engine::TransformTweens::Rotation(target->GetTransform(), end, duration)
           .From(Engine::Quaternion::Euler(reverse ? to : from)));
  return true;
}

}  // namespace Lumora::Modules::AnimationSystem
