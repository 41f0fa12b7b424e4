#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldInstance.h"
#include "game/numbers/TeamData.h"

namespace Ravlin::NumberSystem {

/// The team registry of a level: the four team records, and the record of any team.
class TeamManager final : public Engine::Component {
public:
  static constexpr int ExecutionPriority = -100;

  TeamData playerTeamData;
  TeamData team1Data;
  TeamData team2Data;
  TeamData teamNone;

  void Fields(Engine::FieldVisitor& visitor) override;

  /// The registry created last, or null once it is destroyed (the spelling is the game's own).
  static TeamManager* Instnace() { return _instance.Get(); }

  TeamData& PlayerTeamData() { return playerTeamData; }
  TeamData& Team1Data() { return team1Data; }
  TeamData& Team2Data() { return team2Data; }
  TeamData& TeamNone() { return teamNone; }

  /// `None`, `Player` and `Team2` give their records; every other value, `Team1` included, gives `team1Data`.
  TeamData& GetTeam(Core::TeamType teamType);
  /// One of the three racing teams, drawn uniformly from the world's random source; `moreChance` does not
  /// weigh the draw.
  TeamData& GetRandomTeam(Core::TeamType moreChance = Core::TeamType::Player);

protected:
  void OnCreate() override;

private:
  static inline Engine::WorldInstance<TeamManager> _instance;
  /// The three racing teams, player first.
  std::vector<TeamData*> _allTeams;
};

}  // namespace Ravlin::NumberSystem
