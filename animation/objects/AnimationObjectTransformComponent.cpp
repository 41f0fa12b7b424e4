/*
 * Gives the transform parts their target, defaulting to the owner, and their clearing.
 */
#include "animation/objects/AnimationObjectTransformComponent.h"

namespace Lumora::Modules::AnimationSystem {

void AnimationObjectTransformComponent::Setup(Engine::SceneObject& owner) {
  AnimationObjectComponent::Setup(owner);
  if (!target) target = &owner;
}

// The transform, not the object, identifies the tweens, so clearing one part also stops another
// part's tween on that transform.
void AnimationObjectTransformComponent::Clear() { ClearTweensOf(target ? &target->GetTransform() : nullptr); }

void AnimationObjectTransformComponent::Fields(Engine::FieldVisitor& visitor) {
  AnimationObjectComponent::Fields(visitor);
  visitor("target", target);
  visitor("from", from);
  visitor("to", to);
}

}  // namespace Lumora::Modules::AnimationSystem
