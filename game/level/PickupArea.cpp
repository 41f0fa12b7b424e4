/*
 * Deals a stage's tokens to the three teams and answers where a character should go for its next
 * one. Initialize does the deal through SetupTeam, on creation or, if no team manager was found
 * then, at a later Activate. The deal gives tokens their team, which Activate and the
 * nearest-token query then filter by.
 */
#include "game/level/PickupArea.h"

#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "game/level/Stage.h"
#include "game/numbers/NumberPickup.h"
#include "game/numbers/TeamManager.h"

namespace Ravlin::PickupSystem {

void PickupArea::Fields(Engine::FieldVisitor& visitor) { visitor("pickups", pickups); }

void PickupArea::OnCreate() {
  _stage = GetInParents<LevelSystem::Stage>();
  Initialize();
}

void PickupArea::Initialize() {
  if (_initialized) return;
  if (!_teamManager) _teamManager = NumberSystem::TeamManager::Instnace();
  if (!_teamManager) {
    World().Log().Error("PickupArea on " + Object().Name() + ": no TeamManager in the scene; its tokens stay unseen");
    // The flag stays false here, so the next call tries again.
    return;
  }
  std::vector<NumberPickup*> unassigned;
  for (const Engine::Ref<NumberPickup>& pickup : pickups) {
    if (pickup) unassigned.push_back(pickup.Get());
  }
  // Ten tokens give three per team; the one left over goes to the player below, making four.
  const int perTeam = static_cast<int>(DealtToEachRival(pickups.size()));
  SetupTeam(_teamManager->PlayerTeamData(), perTeam, unassigned);
  SetupTeam(_teamManager->Team1Data(), perTeam, unassigned);
  SetupTeam(_teamManager->Team2Data(), perTeam, unassigned);
  for (NumberPickup* pickup : unassigned) pickup->InitializePickup(this, _teamManager->PlayerTeamData());
  _initialized = true;
}

void PickupArea::SetupTeam(const NumberSystem::TeamData& teamData, int perTeam,
                           std::vector<NumberPickup*>& unassigned) {
  for (int i = 0; i < perTeam && !unassigned.empty(); ++i) {
    const int drawn = World().Random().Range(0, static_cast<int>(unassigned.size()));
    unassigned[static_cast<std::size_t>(drawn)]->InitializePickup(this, teamData);
    // Drawn tokens leave the list, so none is dealt twice and what remains at the end is the
    // remainder.
    unassigned.erase(unassigned.begin() + drawn);
  }
}

void PickupArea::Activate(const NumberSystem::TeamData& teamData) {
  Initialize();
  for (const Engine::Ref<NumberPickup>& pickup : pickups) {
    if (pickup && pickup->MainTeamData() != nullptr && pickup->MainTeamData()->teamType == teamData.teamType) {
      pickup->SetActive(true, true);
    }
  }
}

Engine::Vector3 PickupArea::GetPickUpPositionNextTo(const Engine::Transform& target, Core::TeamType teamType) {
  if (pickups.empty()) return GetTransform().Position();
  const Engine::Vector3 from = target.Position();
  // The first of the nearest in designer order: a strict comparison keeps the earlier of equals.
  const NumberPickup* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::infinity();
  for (const Engine::Ref<NumberPickup>& pickup : pickups) {
    // A token not shown, not yet dealt or of another team is no candidate.
    if (!pickup || !pickup->IsActive() || pickup->MainTeamData() == nullptr ||
        pickup->MainTeamData()->teamType != teamType) {
      continue;
    }
    const float distance = Engine::Vector3::Distance(pickup->GetTransform().Position(), from);
    if (distance < nearestDistance) {
      nearest = pickup.Get();
      nearestDistance = distance;
    }
  }
  if (nearest != nullptr) return nearest->GetTransform().Position();
  // With no candidate any slot may be drawn, so the position can be that of a hidden token or one
  // of another team. An empty slot falls back to the area itself.
  const Engine::Ref<NumberPickup>& drawn =
      pickups[static_cast<std::size_t>(World().Random().Range(0, static_cast<int>(pickups.size())))];
  return drawn ? drawn->GetTransform().Position() : GetTransform().Position();
}

}  // namespace Ravlin::PickupSystem
