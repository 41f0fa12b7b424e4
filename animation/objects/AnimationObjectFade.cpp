/*
 * Supplies the fade for the shared part flow: it finds a screen group at setup, then builds an
 * opacity tween between the two ends.
 */
#include "animation/objects/AnimationObjectFade.h"

#include "engine/ui/UiTweens.h"

namespace Lumora::Modules::AnimationSystem {

void AnimationObjectFade::Setup(Engine::SceneObject& owner) {
  AnimationObjectComponent::Setup(owner);
  // A group that is already set wins over the search.
  if (!canvasGroup) canvasGroup = owner.GetInChildren<Engine::ScreenGroup>();
}

void AnimationObjectFade::Clear() { ClearTweensOf(canvasGroup.Get()); }

bool AnimationObjectFade::StartTween(bool reverse) {
  if (!CheckTarget(static_cast<bool>(canvasGroup), "fade")) return false;
  // Forward with the defaults runs 0 to 1; reversed, both ends swap and it runs 1 to 0.
  Play(Engine::UiTweens::Fade(*canvasGroup, reverse ? from : to, duration).From(reverse ? to : from));
  return true;
}

void AnimationObjectFade::Fields(Engine::FieldVisitor& visitor) {
  AnimationObjectComponent::Fields(visitor);
  visitor("canvasGroup", canvasGroup);
  visitor("from", from);
  visitor("to", to);
}

}  // namespace Lumora::Modules::AnimationSystem
