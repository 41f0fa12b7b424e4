/*
 * Keeps the team records of a level, looks one up by team type and draws a racing team at random.
 */
#include "game/numbers/TeamManager.h"

#include "engine/world/World.h"

namespace Ravlin::NumberSystem {

void TeamManager::Fields(Engine::FieldVisitor& visitor) {
  visitor("playerTeamData", playerTeamData);
  visitor("team1Data", team1Data);
  visitor("team2Data", team2Data);
  visitor("teamNone", teamNone);
}

void TeamManager::OnCreate() {
  _instance = this;
  // The record for no team is left out, so a draw cannot return it.
  _allTeams = {&playerTeamData, &team1Data, &team2Data};
}

TeamData& TeamManager::GetTeam(Core::TeamType teamType) {
  switch (teamType) {
    case Core::TeamType::None:
      return teamNone;
    case Core::TeamType::Player:
      return playerTeamData;
    case Core::TeamType::Team2:
      return team2Data;
    default:
      return team1Data;
  }
}

TeamData& TeamManager::GetRandomTeam(Core::TeamType) {
  if (_allTeams.empty()) return team1Data;
  // The upper bound must be exclusive: three teams give the indices 0 to 2.
  return *_allTeams[static_cast<std::size_t>(World().Random().Range(0, static_cast<int>(_allTeams.size())))];
}

}  // namespace Ravlin::NumberSystem
