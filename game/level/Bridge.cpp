/*
 * Prices the steps of a bridge, tracks which racing team holds each one, and labels the bridge
 * with what is still to be paid. OnCreate gives the steps their prices and sums them in _maxCost.
 * OnStepUnlocked takes a step's cost off at its first unlock, and later changes of team only move
 * the step between the team lists, from which the step counts and the leading team are read. The
 * gate opens separately, through the last step's own event.
 */
#include "game/level/Bridge.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextLabel.h"
#include "engine/world/World.h"
#include "game/level/BridgeGate.h"
#include "game/level/BridgeStep.h"
#include "game/level/LabelPunch.h"
#include "game/numbers/TeamManager.h"

namespace Ravlin::BridgeSystem {

namespace {
constexpr Engine::Vector3 LabelPunchStrength = {0.25f, 0.25f, 0.25f};
constexpr float TintSeconds = 0.2f;

/// 0, 1 and 2 for the racing teams; -1 for a team without a step list.
int RacingTeamIndex(Core::TeamType team) {
  // Relies on the racing teams being numbered 1 to 3 in the enum, so Team2 gives 2.
  // GetMainTeamType reads the lists by the same indices, so a new team needs changes in both
  // places.
  switch (team) {
    case Core::TeamType::Player:
    case Core::TeamType::Team1:
    case Core::TeamType::Team2:
      return static_cast<int>(team) - 1;
    default:
      return -1;
  }
}

}  // namespace

void Bridge::Fields(Engine::FieldVisitor& visitor) {
  visitor("gate", gate);
  visitor("allSteps", allSteps);
  visitor("lastStep", lastStep);
  visitor("countText", countText);
  visitor("toColorMeshes", toColorMeshes);
}

// Positions count from 1, so zero or negative `steps` cost 0.
int Bridge::PriceOf(int steps) {
  int price = 0;
  for (int position = 1; position <= steps; ++position) price += PriceOfStep(position);
  return price;
}

void Bridge::OnCreate() {
  // No list holds a step twice, so room for all steps means the lists need not grow during play.
  for (auto& steps : _stepsPerTeam) steps.reserve(allSteps.size());
  _unlockedSteps.reserve(allSteps.size());
  for (std::size_t i = 0; i < allSteps.size(); ++i) {
    // The price follows the position in the list, empty slots included: if the second slot is
    // empty, the next step is still priced as the third.
    const int price = PriceOfStep(static_cast<int>(i) + 1);
    _maxCost += price;
    if (allSteps[i]) allSteps[i]->Setup(price);
  }
  if (allSteps.empty() || !lastStep) {
    World().Log().Error("Bridge on " + Object().Name() +
                        ": expected steps and a last step among them; rivals sent to it stay at its foot");
  }
}

void Bridge::OnEnabled() {
  if (lastStep) {
    lastStep->OnUnlockEvent.Subscribe(this, &Bridge::OnLastStepUnlocked);
    // Remembers the step actually subscribed to, so OnDisabled unsubscribes from that one even if
    // `lastStep` has been changed since.
    _subscribedStep = lastStep;
  }
  RefreshLabels();
}

void Bridge::OnDisabled() {
  if (_subscribedStep) _subscribedStep->OnUnlockEvent.Unsubscribe(this, &Bridge::OnLastStepUnlocked);
  _subscribedStep = nullptr;
}

// The event's flag is ignored: whichever team unlocks the last step, the gate is told to open.
void Bridge::OnLastStepUnlocked(bool) {
  if (gate) gate->Open();
}

std::vector<BridgeStep*>* Bridge::StepsOf(Core::TeamType team) {
  const int index = RacingTeamIndex(team);
  return index >= 0 ? &_stepsPerTeam[static_cast<std::size_t>(index)] : nullptr;
}

int Bridge::GetStepsOfTeam(Core::TeamType team) const {
  const int index = RacingTeamIndex(team);
  return index >= 0 ? static_cast<int>(_stepsPerTeam[static_cast<std::size_t>(index)].size()) : 0;
}

// A team must be strictly ahead of both others. Counts of 3, 3 and 1 give None, as does a bridge
// with no steps taken.
Core::TeamType Bridge::GetMainTeamType() const {
  const std::size_t p = _stepsPerTeam[0].size();
  const std::size_t a = _stepsPerTeam[1].size();
  const std::size_t b = _stepsPerTeam[2].size();
  if (p > a && p > b) return Core::TeamType::Player;
  if (a > p && a > b) return Core::TeamType::Team1;
  if (b > p && b > a) return Core::TeamType::Team2;
  return Core::TeamType::None;
}

void Bridge::OnStepUnlocked(BridgeStep& bridgeStep, Core::TeamType lastTeam) {
  // Only a step's first unlock lowers the remaining price. If the steps cost 1, 2 and 3, the label
  // falls from 6 to 5 when the first is unlocked and stays at 5 when a rival retakes it.
  if (std::find(_unlockedSteps.begin(), _unlockedSteps.end(), &bridgeStep) == _unlockedSteps.end()) {
    _unlockedSteps.push_back(&bridgeStep);
    _maxCost -= bridgeStep.Cost();
  }
  // Only the racing teams keep lists; a step taken by any other team leaves them alone.
  if (std::vector<BridgeStep*>* previous = StepsOf(lastTeam)) std::erase(*previous, &bridgeStep);
  // The step must already carry its new team when this is called; the old one is known only from
  // `lastTeam`.
  if (std::vector<BridgeStep*>* current = StepsOf(bridgeStep.TeamType())) {
    if (std::find(current->begin(), current->end(), &bridgeStep) == current->end()) current->push_back(&bridgeStep);
  }
  // Done before the team manager is looked up, so the labels are right even when there is none and
  // the tint is skipped.
  RefreshLabels();
  NumberSystem::TeamManager* teams = NumberSystem::TeamManager::Instnace();
  if (teams == nullptr) return;
  const Engine::Color color = teams->GetTeam(bridgeStep.TeamType()).teamColor;
  for (const Engine::Ref<Engine::MeshRenderer>& mesh : toColorMeshes) {
    if (!mesh) continue;
    Engine::Material& material = mesh->GetMaterial();
    World()
        .Tweens()
        .To<Engine::Color>([&material] { return material.GetColor(Engine::Material::BaseColor); },
                           [&material](Engine::Color value) { material.SetColor(Engine::Material::BaseColor, value); },
                           color, TintSeconds)
        .SetTarget(&material, mesh.Get());
  }
}

void Bridge::RefreshLabels() {
  // A bridge without steps counts as fully unlocked (0 <= 0), so its labels are blank rather than
  // "0$".
  const bool allUnlocked = allSteps.size() <= _unlockedSteps.size();
  for (const Engine::Ref<Engine::TextLabel>& label : countText) {
    if (!label) continue;
    label->text = allUnlocked ? std::string() : std::to_string(_maxCost) + "$";
    Engine::Transform& transform = label->GetTransform();
    // Ends a punch still running and resets the scale before the next one; otherwise two quick
    // unlocks would start the second punch from a label already stretched by the first.
    World().Tweens().Kill(&transform);
    transform.SetLocalScale(Engine::Vector3::One());
    LevelSystem::PunchLabel(transform, LabelPunchStrength);
  }
}

}  // namespace Ravlin::BridgeSystem
