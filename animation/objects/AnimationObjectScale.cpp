/*
 * Builds a local scale tween for the shared part flow; a reversed play swaps the two ends and
 * keeps the same duration.
 */
#include "animation/objects/AnimationObjectScale.h"

#include "engine/tween/TransformTweens.h"

namespace Lumora::Modules::AnimationSystem {

bool AnimationObjectScale::StartTween(bool reverse) {
  if (!CheckTarget(static_cast<bool>(target), "scale")) return false;
  Play(Engine::TransformTweens::LocalScale(target->GetTransform(), reverse ? from : to, duration)
           .From(reverse ? to : from));
  return true;
}

}  // namespace Lumora::Modules::AnimationSystem
