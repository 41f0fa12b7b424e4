/*
 * Lets a token deal itself the team set in `teamType` and show itself at once, with no pickup area
 * involved.
 */
#include "game/level/NumberPickupIdle.h"

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "game/numbers/TeamManager.h"

namespace Ravlin::PickupSystem {

void NumberPickupIdle::Fields(Engine::FieldVisitor& visitor) {
  NumberPickup::Fields(visitor);
  visitor("teamType", teamType);
}

void NumberPickupIdle::OnEnabled() {
  // Enabling the object again must not deal again, which would bring back a taken token before its
  // delay is over.
  if (_started) return;
  _started = true;
  NumberSystem::TeamManager* teams = NumberSystem::TeamManager::Instnace();
  if (teams == nullptr) {
    World().Log().Error("NumberPickupIdle on " + Object().Name() + ": no TeamManager in the scene; it stays hidden");
    return;
  }
  InitializePickup(nullptr, teams->GetTeam(teamType));
  SetActive(true, true);
}

}  // namespace Ravlin::PickupSystem
