/*
 * Turns trigger contacts into a record of who has reached the stage, and picks a bridge for a
 * team. A character's first contact stores it and its team, raises the entry event, activates its
 * tokens in the pickup area and then the stage itself; the level hears of it last, and only for
 * the player.
 */
#include "game/level/Stage.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/world/World.h"
#include "game/core/Character.h"
#include "game/core/LevelManager.h"
#include "game/level/Bridge.h"
#include "game/level/Level.h"
#include "game/level/PickupArea.h"
#include "game/numbers/CharacterNumberController.h"
#include "game/numbers/TeamData.h"

namespace Ravlin::LevelSystem {

void Stage::Fields(Engine::FieldVisitor& visitor) {
  visitor("isFirstStage", isFirstStage);
  visitor("pickupArea", pickupArea);
  visitor("allBridges", allBridges);
}

void Stage::OnCreate() {
  if (isFirstStage) _allTeamsInStage = {Core::TeamType::Player, Core::TeamType::Team1, Core::TeamType::Team2};
}

void Stage::OnFirstFrame() {
  const Core::LevelManager* match = Core::LevelManager::Instance();
  const std::size_t characters = match != nullptr ? match->allCharacters.size() : 0;
  _allCharactersInStage.reserve(characters);
  // Counted on top of the present size because the first stage already holds three teams: with
  // three characters it needs room for six.
  _allTeamsInStage.reserve(_allTeamsInStage.size() + characters);
}

void Stage::SetActive(bool active) {
  if (active == _isActive) return;
  _isActive = active;
  OnActivateEvent.Raise(active);
}

void Stage::OnContactBegin(Engine::Collider& other) {
  auto* character = other.GetInParents<NumberSystem::CharacterNumberController>();
  // Contacts without a character and repeated contacts of one already recorded stop here, so
  // everything below runs once per character.
  if (character == nullptr ||
      std::find(_allCharactersInStage.begin(), _allCharactersInStage.end(), character) != _allCharactersInStage.end()) {
    return;
  }
  _allCharactersInStage.emplace_back(character);
  _allTeamsInStage.push_back(character->TeamType());
  OnCharacterEntered.Raise(*character);
  if (pickupArea && character->TeamData() != nullptr) pickupArea->Activate(*character->TeamData());
  // Later entries call this too, but `SetActive` raises its event only on a change.
  SetActive(true);
  if (character->TeamType() != Core::TeamType::Player) return;
  if (Level* level = GetInParents<Level>())
    level->OnPlayerEnterStage(*this, character->Get<Core::Character>());
}

BridgeSystem::Bridge* Stage::GetBridge(Core::TeamType teamType) {
  BridgeSystem::Bridge* leastBuilt = nullptr;
  for (const Engine::Ref<BridgeSystem::Bridge>& bridge : allBridges) {
    if (!bridge) continue;
    if (bridge->GetMainTeamType() == teamType) return bridge.Get();
    // The strict comparison keeps the earlier of equals: step counts 4, 2, 2 give the second
    // bridge. A bridge the team leads still wins from further down the list.
    if (leastBuilt == nullptr || bridge->GetCountOfSteps() < leastBuilt->GetCountOfSteps()) leastBuilt = bridge.Get();
  }
  // The flag limits the error to one line per stage, however often a bridge is asked for.
  if (leastBuilt == nullptr && !_reportedNoBridge) {
    _reportedNoBridge = true;
    World().Log().Error("Stage on " + Object().Name() + ": no bridge leaves it; rivals sent to a bridge stay");
  }
  return leastBuilt;
}

}  // namespace Ravlin::LevelSystem
