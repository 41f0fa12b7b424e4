#include "game/numbers/NumberBody.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/render/MeshRenderer.h"
#include "engine/world/World.h"
#include "game/numbers/ScalePop.h"
#include "game/numbers/TeamData.h"

namespace Ravlin::NumberSystem {

void NumberBody::Fields(Engine::FieldVisitor& visitor) {
  visitor("numberIndex", numberIndex);
  visitor("animator", animator);
  visitor("bodySkin", bodySkin);
  visitor("wrongFeedbacks", wrongFeedbacks);
  visitor("rightFeedbacks", rightFeedbacks);
}

void NumberBody::SetTeam(const TeamData& teamData) {
  // A record left without a material keeps the model's own look.
  if (teamData.teamMaterial == nullptr) return;
  for (const Engine::Ref<Engine::MeshRenderer>& skin : bodySkin) {
    if (skin) skin->SetSharedMaterial(teamData.teamMaterial);
  }
}

void NumberBody::Rearm(const NumberBody& source) {
  // Cleared first, so that the slot cannot take the same copy twice.
  _parked = false;
  // A shrink leaves the scale at zero, and a forced Spawn does not touch it, so the copy would
  // stay invisible without this.
  GetTransform().SetLocalScale(source.GetTransform().LocalScale());
  for (std::size_t i = 0; i < bodySkin.size() && i < source.bodySkin.size(); ++i) {
    if (bodySkin[i] && source.bodySkin[i]) bodySkin[i]->SetSharedMaterial(source.bodySkin[i]->SharedMaterial());
  }
  if (animator) animator->Rewind();
}

void NumberBody::Spawn(bool force) {
  Object().SetActive(true);
  if (force) return;
  ScalePop(GetTransform(), Engine::Vector3::Zero(), Engine::Vector3::One());
}

void NumberBody::Die(bool force) {
  if (force) {
    Vanish();
    return;
  }
  // Until the shrink completes the copy is not parked, so it cannot be picked for reuse halfway.
  ScalePop(GetTransform(), Engine::Vector3::One(), Engine::Vector3::Zero(), Engine::Ease::InBack).OnComplete([this] {
    Vanish();
  });
}

void NumberBody::Vanish() {
  // A forced death can come during a pop or shrink, which would otherwise go on scaling a parked
  // or destroyed model.
  World().Tweens().Kill(&GetTransform());
  // A template, or a copy outside any slot, has nowhere to wait.
  if (Object().Parent() == nullptr || !_source) {
    World().Destroy(Object());
    return;
  }
  _parked = true;
  Object().SetActive(false);
}

void NumberBody::TriggerRight() {
  if (rightFeedbacks) rightFeedbacks->Play();
}

void NumberBody::TriggerWrong() {
  // What went wrong (a gate's refusal, a step too dear) is told where it happens; a digit only shakes.
  if (wrongFeedbacks) wrongFeedbacks->Play();
}

}  // namespace Ravlin::NumberSystem
