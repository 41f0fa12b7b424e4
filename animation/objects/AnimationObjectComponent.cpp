/*
 * Holds the flow common to the parts. `Perform` and `PerformReverse` call the derived
 * `StartTween`, which checks its target, builds the tween and hands it to `Play`; `Play` replaces
 * the previous tween and wires up completion.
 */
#include "animation/objects/AnimationObjectComponent.h"

#include <string>

#include "engine/world/World.h"

namespace Lumora::Modules::AnimationSystem {

void AnimationObjectComponent::Setup(Engine::SceneObject& owner) { _owner = &owner; }

void AnimationObjectComponent::Perform() {
  // A part without a target starts nothing, so its listeners hear no start either.
  if (StartTween(false)) events.startEvent.Raise();
}

void AnimationObjectComponent::PerformReverse() { StartTween(true); }

void AnimationObjectComponent::Stop() { _tween.Kill(); }

void AnimationObjectComponent::Play(Engine::Tween tween) {
  _tween.Kill();
  // The callback holds a bare `this`, so the tween must be killed before the part is destroyed.
  _tween = tween.SetEase(ease).SetDelay(delay).SetUpdate(realTime).OnComplete([this] { events.completeEvent.Raise(); });
}

void AnimationObjectComponent::ClearTweensOf(const void* target) {
  if (target != nullptr) {
    // Killing goes by target, so it also reaches tweens that other parts started on it.
    if (Engine::SceneObject* owner = Owner()) owner->GetWorld().Tweens().Kill(target);
  }
  events.clearEvent.Raise();
}

bool AnimationObjectComponent::CheckTarget(bool exists, std::string_view part) const {
  if (exists) return true;
  if (Engine::SceneObject* owner = Owner()) {
    owner->GetWorld().Log().Error("AnimationObject on " + owner->Name() + ": the " + std::string(part) +
                                  " has no target, on the object or set; it does not play");
  }
  return false;
}

void AnimationObjectComponent::Fields(Engine::FieldVisitor& visitor) {
  visitor("isEnabled", isEnabled);
  visitor("duration", duration);
  visitor("delay", delay);
  visitor("ease", ease);
  visitor("realTime", realTime);
}

}  // namespace Lumora::Modules::AnimationSystem
