#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/TeamType.h"

namespace Engine {
class Transform;
}
namespace Ravlin::NumberSystem {
class TeamManager;
struct TeamData;
}  // namespace Ravlin::NumberSystem
namespace Ravlin::LevelSystem {
class Stage;
}

namespace Ravlin::PickupSystem {

class NumberPickup;

/// The tokens of one stage: dealt out at random between the three racing teams on creation, a team's tokens
/// shown when a character of that team first enters the stage, and the nearest token a rival may take.
class PickupArea final : public Engine::Component {
public:
  /// The tokens in designer order, which breaks ties of the nearest-token query.
  std::vector<Engine::Ref<NumberPickup>> pickups;

  void Fields(Engine::FieldVisitor& visitor) override;

  LevelSystem::Stage* Stage() const { return _stage.Get(); }
  NumberSystem::TeamManager* TeamManager() const { return _teamManager.Get(); }

  /// How many of `tokens` tokens the deal gives each rival team: a third, rounded down.
  static std::size_t DealtToEachRival(std::size_t tokens) { return tokens / 3; }
  /// How many the player's team gets: its third and the remainder.
  static std::size_t DealtToPlayer(std::size_t tokens) { return tokens - 2 * DealtToEachRival(tokens); }

  /// Deals the tokens out, once: a third to each racing team, the remainder to the player's.
  void Initialize();
  /// Shows every token of `teamData`'s team at once, dealing first when that has not happened yet.
  void Activate(const NumberSystem::TeamData& teamData);
  /// The world position of the shown token of `teamType` nearest to `target` (ties in designer order); a
  /// random token of the area when none is shown; the area's own position when it has no tokens.
  Engine::Vector3 GetPickUpPositionNextTo(const Engine::Transform& target, Core::TeamType teamType);

protected:
  void OnCreate() override;

private:
  void SetupTeam(const NumberSystem::TeamData& teamData, int perTeam, std::vector<NumberPickup*>& unassigned);

  Engine::Ref<NumberSystem::TeamManager> _teamManager;
  Engine::Ref<LevelSystem::Stage> _stage;
  bool _initialized = false;
};

}  // namespace Ravlin::PickupSystem
