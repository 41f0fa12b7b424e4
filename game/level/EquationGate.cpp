/*
 * Compares the number of a touching character with the gate's result and opens or refuses. A
 * contact first has to pass the quiet period, then the gate changes its own state, raises
 * OnDecision and last calls the character's reaction. Listeners and the character therefore find
 * the gate already open or shut.
 */
#include "game/level/EquationGate.h"

#include <algorithm>
#include <array>
#include <cstdio>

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
  // Ignored contacts return before the time is stored, so they don't prolong the quiet period.
  // After a contact at 10.0 s, one at 10.4 s is ignored and one at 10.5 s counts.
  if (now < _lastTimeTriggered + QuietSeconds) return;
  // Any collider starts the quiet period, character or not.
  _lastTimeTriggered = now;
  auto* character = other.GetInParents<NumberSystem::CharacterNumberController>();
  if (character == nullptr) return;
  // The number must match exactly; a larger one is refused as well.
  if (character->CurrentNumber() == result) {
    Open(*character);
    OnDecision.Raise(*character, true);
    character->UnlockGateCompleted(this);
  } else {
    LogRefusal(*character);
    FailToOpen(*character);
    OnDecision.Raise(*character, false);
    character->UnlockGateFailed(this);
  }
}

void EquationGate::LogRefusal(const NumberSystem::CharacterNumberController& character) {
  // Written into a buffer of its own: rivals meet gates all race long, and a race allocates nothing per frame.
  std::array<char, 160> line{};
  const char* name = character.Object().Name().c_str();
  const int written = text ? std::snprintf(line.data(), line.size(), "Gate %s refused %s with %d", text->text.c_str(),
                                           name, character.CurrentNumber())
                           : std::snprintf(line.data(), line.size(), "Gate = %d refused %s with %d", result, name,
                                           character.CurrentNumber());
  if (written <= 0) return;
  // snprintf returns the length the full line would have had, which can exceed the buffer. A line
  // of 200 characters is cut to 159, leaving out the closing zero.
  World().Log().Info({line.data(), std::min(static_cast<std::size_t>(written), line.size() - 1)});
}

void EquationGate::Open(NumberSystem::CharacterNumberController& characterNumberController) {
  _isGateOpen = true;
  if (block) block->SetActive(false);
  if (characterNumberController.TeamType() == Core::TeamType::Player && completeFeedbacks) completeFeedbacks->Play();
}

// Shuts the gate again even if an earlier character had opened it.
void EquationGate::FailToOpen(NumberSystem::CharacterNumberController& characterNumberController) {
  _isGateOpen = false;
  if (block) block->SetActive(true);
  if (text) {
    Engine::Transform& label = text->GetTransform();
    // Stops a running punch and returns to scale one, so quick refusals don't add up.
    World().Tweens().Kill(&label);
    label.SetLocalScale(Engine::Vector3::One());
    LevelSystem::PunchLabel(label, RefusalPunch);
  }
  if (characterNumberController.TeamType() == Core::TeamType::Player && failFeedbacks) failFeedbacks->Play();
}

}  // namespace Ravlin::EquationSystem
