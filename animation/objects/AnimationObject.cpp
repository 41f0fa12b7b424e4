/*
 * Passes its component events on to the four parts: creation sets them up, enabling performs them,
 * disabling clears them. Setup has to come before the first `Perform`, because parts left without
 * a target pick their default there.
 */
#include "animation/objects/AnimationObject.h"

namespace Lumora::Modules::AnimationSystem {

void AnimationObject::OnCreate() {
  for (AnimationObjectComponent* part : Parts()) part->Setup(Object());
}

void AnimationObject::OnEnabled() { Perform(); }

void AnimationObject::OnDisabled() { Clear(); }

void AnimationObject::OnDestroyed() {
  // Includes parts that are switched off, as one may have been turned off while its tween was
  // running.
  for (AnimationObjectComponent* part : Parts()) part->Stop();
}

void AnimationObject::Perform() {
  for (AnimationObjectComponent* part : Parts()) {
    if (part->IsEnabled()) part->Perform();
  }
}

void AnimationObject::PerformReverse() {
  for (AnimationObjectComponent* part : Parts()) {
    if (part->IsEnabled()) part->PerformReverse();
  }
}

void AnimationObject::Clear() {
  for (AnimationObjectComponent* part : Parts()) {
    if (part->IsEnabled()) part->Clear();
  }
}

void AnimationObject::Fields(Engine::FieldVisitor& visitor) {
  visitor("move", move);
  visitor("rotate", rotate);
  visitor("scale", scale);
  visitor("fade", fade);
}

}  // namespace Lumora::Modules::AnimationSystem
