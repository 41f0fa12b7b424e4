/*
 * Adds the wave's offset to the stored scale rather than multiplying by it: a rest scale of 1 with
 * amplitude 1 swings between 0 and 2.
 */
#include "animation/loops/ScaleAnimationLoop.h"

#include "engine/core/Transform.h"

namespace Lumora::Modules::AnimationSystem {

void ScaleAnimationLoop::OnCreate() { _startScale = GetTransform().LocalScale(); }

void ScaleAnimationLoop::Apply(Engine::Vector3 offset) { GetTransform().SetLocalScale(_startScale + offset); }

}  // namespace Lumora::Modules::AnimationSystem
