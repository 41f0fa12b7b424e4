/*
 * Decides on contact whether a character may pass a step, and changes the step's owner when it
 * pays. The contact goes through `TryUnlock`, which lets the owning team pass for free, checks
 * number and team record, takes the price and calls `Unlock`; its answer then hides or shows the
 * barrier. `Unlock` stores the new owner before telling listeners and the bridge, so both see the
 * new state.
 */
#include "game/level/BridgeStep.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/TextLabel.h"
#include "engine/world/World.h"
#include "game/level/Bridge.h"
#include "game/level/LabelPunch.h"
#include "game/numbers/CharacterNumberController.h"
#include "game/numbers/TeamData.h"

namespace Ravlin::BridgeSystem {

namespace {
constexpr Engine::Vector3 RefusalPunch = {0.75f, 0.75f, 0.75f};
constexpr double LoweredSeconds = 0.5;
}  // namespace

void BridgeStep::Fields(Engine::FieldVisitor& visitor) {
  visitor("bridge", bridge);
  visitor("body", body);
  visitor("block", block);
  visitor("text", text);
}

void BridgeStep::OnCreate() {
  _isLocked = true;
  // Kept because a refusal resets the label to this scale, which need not be one.
  if (text) _textScale = text->GetTransform().LocalScale();
}

void BridgeStep::Setup(int cost) {
  _cost = cost;
  if (text) text->text = std::to_string(cost) + "$";
}

void BridgeStep::OnContactBegin(Engine::Collider& other) {
  auto* controller = other.GetInParents<NumberSystem::CharacterNumberController>();
  if (controller == nullptr) return;
  if (TryUnlock(*controller)) {
    if (block) block->SetActive(false);
    return;
  }
  if (block) block->SetActive(true);
  if (text) {
    Engine::Transform& label = text->GetTransform();
    // Stops an unfinished punch so that repeated refusals each start from the stored scale.
    World().Tweens().Kill(&label);
    label.SetLocalScale(_textScale);
    LevelSystem::PunchLabel(label, RefusalPunch);
  }
  controller->OnCantUnlockStep(this);
  controller->FailToUnlockStep(this);
}

bool BridgeStep::TryUnlock(NumberSystem::CharacterNumberController& controller) {
  // The lock is tested as well as the team: an untaken step belongs to `None`, and a character of
  // team `None` must not get it free.
  if (!_isLocked && _teamType == controller.TeamType()) return true;
  // A number equal to the price is enough: 2 buys a step of cost 2, 1 does not.
  if (controller.CurrentNumber() < _cost) return false;
  // Looked up before the payment, so a character without a team record loses nothing.
  const NumberSystem::TeamData* team = controller.TeamData();
  if (team == nullptr) {
    World().Log().Error("BridgeStep on " + Object().Name() + ": " + controller.Object().Name() +
                        " has no team record (no TeamManager); it cannot take the step");
    return false;
  }
  controller.RemoveNumber(_cost);
  Unlock(*team);
  return true;
}

void BridgeStep::Unlock(const NumberSystem::TeamData& teamData) {
  _isLocked = false;
  // Saved before it is overwritten; the bridge needs it to strike the step from the former
  // holder's list.
  const Core::TeamType previous = _teamType;
  _teamType = teamData.teamType;
  if (body) {
    body->Object().SetActive(true);
    body->SetSharedMaterial(teamData.teamMaterial);
  }
  OnUnlockEvent.Raise(true);
  if (bridge) bridge->OnStepUnlocked(*this, previous);
  if (text) text->Object().SetActive(false);
}

void BridgeStep::ForceUnlock() {
  // Without this an earlier wait would raise the barrier too soon: with calls at 0 s and 0.3 s it
  // returns at 0.8 s, not 0.5 s.
  StopAllRoutines();
  StartRoutine(LowerBlock());
}

Engine::Routine BridgeStep::LowerBlock() {
  if (block) block->SetActive(false);
  co_await Engine::WaitRealSeconds(LoweredSeconds);
  if (block) block->SetActive(true);
}

}  // namespace Ravlin::BridgeSystem
