#include "game/numbers/NumberBody.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/numbers/TeamData.h"

namespace Ravlin::NumberSystem {

namespace {

constexpr float PopSeconds = 0.25f;

}  // namespace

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

void NumberBody::Spawn(bool force) {
  Object().SetActive(true);
  if (force) return;
  Engine::TransformTweens::LocalScale(GetTransform(), Engine::Vector3::One(), PopSeconds)
      .SetEase(Engine::Ease::OutBack)
      .From(Engine::Vector3::Zero());
}

void NumberBody::Die(bool force) {
  if (force) {
    Vanish();
    return;
  }
  Engine::TransformTweens::LocalScale(GetTransform(), Engine::Vector3::Zero(), PopSeconds)
      .SetEase(Engine::Ease::InBack)
      .From(Engine::Vector3::One())
      .OnComplete([this] { Vanish(); });
}

void NumberBody::Vanish() {
  World().Tweens().Kill(&GetTransform());
  World().Destroy(Object());
}

void NumberBody::TriggerRight() {
  if (rightFeedbacks) rightFeedbacks->Play();
}

void NumberBody::TriggerWrong() {
  World().Log().Info(std::to_string(numberIndex));
  if (wrongFeedbacks) wrongFeedbacks->Play();
}

}  // namespace Ravlin::NumberSystem
