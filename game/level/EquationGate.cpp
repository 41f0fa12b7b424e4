#include "game/level/EquationGate.h"

#include "engine/core/SceneObject.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/physics/Collider.h"
#include "engine/ui/TextLabel.h"
#include "engine/world/World.h"
#include "game/level/LabelPunch.h"
#include "game/numbers/CharacterNumberController.h"

namespace Ravlin::EquationSystem {

namespace {
constexpr double QuietSeconds = 0.5;
constexpr Engine::Vector3 RefusalPunch = {0.25f, 0.25f, 0.25f};
}  // namespace

void EquationGate::Fields(Engine::FieldVisitor& visitor) {
  visitor("result", result);
  visitor("text", text);
  visitor("block", block);
  visitor("failFeedbacks", failFeedbacks);
  visitor("completeFeedbacks", completeFeedbacks);
}

void EquationGate::OnContactBegin(Engine::Collider& other) {
  const double now = World().Time().GameTime();
  if (now < _lastTimeTriggered + QuietSeconds) return;
  // Any collider starts the quiet period, character or not.
  _lastTimeTriggered = now;
  auto* character = other.GetInParents<NumberSystem::CharacterNumberController>();
  if (character == nullptr) return;
  if (character->CurrentNumber() == result) {
    Open(*character);
    OnDecision.Raise(*character, true);
    character->UnlockGateCompleted(this);
  } else {
    World().Log().Info("Gate " + (text ? text->text : "= " + std::to_string(result)) + " refused " +
                       character->Object().Name() + " with " + std::to_string(character->CurrentNumber()));
    FailToOpen(*character);
    OnDecision.Raise(*character, false);
    character->UnlockGateFailed(this);
  }
}

void EquationGate::Open(NumberSystem::CharacterNumberController& characterNumberController) {
  _isGateOpen = true;
  if (block) block->SetActive(false);
  if (characterNumberController.TeamType() == Core::TeamType::Player && completeFeedbacks) completeFeedbacks->Play();
}

void EquationGate::FailToOpen(NumberSystem::CharacterNumberController& characterNumberController) {
  _isGateOpen = false;
  if (block) block->SetActive(true);
  if (text) {
    Engine::Transform& label = text->GetTransform();
    World().Tweens().Kill(&label);
    label.SetLocalScale(Engine::Vector3::One());
    LevelSystem::PunchLabel(label, RefusalPunch);
  }
  if (characterNumberController.TeamType() == Core::TeamType::Player && failFeedbacks) failFeedbacks->Play();
}

}  // namespace Ravlin::EquationSystem
