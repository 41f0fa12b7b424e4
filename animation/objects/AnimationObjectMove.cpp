/*
 * Supplies the move for the shared part flow, tweening a screen rectangle's anchored position
 * between two fixed points, wherever the element stood before.
 */
#include "animation/objects/AnimationObjectMove.h"

#include "engine/ui/UiTweens.h"

namespace Lumora::Modules::AnimationSystem {

void AnimationObjectMove::Setup(Engine::SceneObject& owner) {
  AnimationObjectComponent::Setup(owner);
  // An owner without a rectangle raises no error here; `StartTween` reports it when the part is
  // played.
  if (!target) target = owner.Get<Engine::ScreenRect>();
}

void AnimationObjectMove::Clear() { ClearTweensOf(target.Get()); }

bool AnimationObjectMove::StartTween(bool reverse) {
  if (!CheckTarget(static_cast<bool>(target), "move")) return false;
  Play(Engine::UiTweens::AnchoredPosition3D(*target, reverse ? from : to, duration).From(reverse ? to : from));
  return true;
}

void AnimationObjectMove::Fields(Engine::FieldVisitor& visitor) {
  AnimationObjectComponent::Fields(visitor);
  visitor("target", target);
  visitor("from", from);
  visitor("to", to);
}

}  // namespace Lumora::Modules::AnimationSystem
