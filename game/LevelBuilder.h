#pragma once

#include <span>
#include <string>

#include "engine/math/Vector3.h"
#include "game/core/GameSounds.h"
#include "game/core/TeamType.h"
#include "game/level/StageEdges.h"

namespace Engine {
class Transform;
class World;
}  // namespace Engine
namespace Ravlin::BridgeSystem {
class Bridge;
}
namespace Ravlin::EquationSystem {
class EquationGate;
}
namespace Ravlin::PickupSystem {
class NumberPickupIdle;
class PickupArea;
}  // namespace Ravlin::PickupSystem
namespace Ravlin::LevelSystem {
class Goal;
class Level;
class Stage;
}  // namespace Ravlin::LevelSystem

namespace Ravlin {

/// A stage: a trigger volume of `size` standing on a floor whose top is at the centre's height.
struct StageDescription {
  std::string name = "Stage";
  /// The middle of the floor's top.
  Engine::Vector3 centre;
  Engine::Vector3 size = {20.0f, 4.0f, 20.0f};
  bool isFirstStage = false;
  /// The floor's layer (one that characters count as ground).
  int groundLayer = 0;
  /// Low rails along every edge of the floor, open only at `openings`, so nobody walks off by accident.
  bool rails = false;
  std::span<const LevelSystem::StageOpening> openings;
};

/// A number token: where it stands (world position of its foot) and what it is worth.
struct TokenDescription {
  Engine::Vector3 position;
  int number = 1;
};

/// A straight, flat bridge of `steps` steps of 1 unit, from `start` along `forward` (on the ground), with its
/// price label at the start, its gate at the end, a deck to walk on and a barrier at the entry of each step.
struct BridgeDescription {
  std::string name = "Bridge";
  Engine::Vector3 start;
  Engine::Vector3 forward = {0.0f, 0.0f, 1.0f};
  int steps = 10;
  /// The step (counted from 1) whose unlocking opens the gate; 0: the last one.
  int lastStep = 0;
  float width = 3.0f;
  /// A low rail along each side, so a character pushed sideways stays on the bridge.
  bool rails = false;
  int groundLayer = 0;
};

/// An equation gate facing `forward` (approached against it), with its barrier shown and its equation text.
struct EquationGateDescription {
  std::string name = "Equation Gate";
  Engine::Vector3 position;
  Engine::Vector3 forward = {0.0f, 0.0f, 1.0f};
  int result = 5;
  std::string equation = "2+3";
  float width = 3.0f;
  /// What opening for the player and refusing the player sound like (`gateOpen`, `refuse`); silent without.
  Core::GameSounds sounds{};
};

/// The finish: a trigger volume of `size` on a floor whose top is at `position`, with finishing points at the
/// given world positions.
struct GoalDescription {
  std::string name = "Goal";
  Engine::Vector3 position;
  Engine::Vector3 size = {6.0f, 4.0f, 4.0f};
  std::span<const Engine::Vector3> finishingPoints;
  int groundLayer = 0;
};

/// Builds the level pieces the way a designer lays them out, every reference wired before any part is
/// created. Each piece is built under `parent` and starts when its parent runs.
namespace LevelBuilder {

/// A level whose object is left inactive: build its stages under it, list them in `stages`, then activate it.
LevelSystem::Level& BuildLevel(Engine::World& world, std::string name, Engine::Transform* parent = nullptr);
LevelSystem::Stage& BuildStage(Engine::World& world, const StageDescription& description,
                               Engine::Transform* parent = nullptr);
/// The stage's pickup area with a token at each position (world positions), each worth `number`.
PickupSystem::PickupArea& BuildPickupArea(Engine::World& world, LevelSystem::Stage& stage,
                                          std::span<const Engine::Vector3> positions, int number = 1);
/// The same with a value of its own for each token.
PickupSystem::PickupArea& BuildPickupAreaWithValues(Engine::World& world, LevelSystem::Stage& stage,
                                                    std::span<const TokenDescription> tokens);
/// A free-standing token of `team`, shown from the start.
PickupSystem::NumberPickupIdle& BuildIdleToken(Engine::World& world, const TokenDescription& description,
                                               Core::TeamType team, Engine::Transform* parent = nullptr);
/// The bridge, also listed in `stage`'s bridges when a stage is given.
BridgeSystem::Bridge& BuildBridge(Engine::World& world, const BridgeDescription& description, LevelSystem::Stage* stage,
                                  Engine::Transform* parent = nullptr);
EquationSystem::EquationGate& BuildEquationGate(Engine::World& world, const EquationGateDescription& description,
                                                Engine::Transform* parent = nullptr);
LevelSystem::Goal& BuildGoal(Engine::World& world, const GoalDescription& description,
                             Engine::Transform* parent = nullptr);
/// A solid box of `size` centred on `centre` (world position) on `layer`, drawn as a box: a wall, a rail, or a
/// walkway when its top is level with the floors and `layer` is theirs.
void BuildWall(Engine::World& world, Engine::Vector3 centre, Engine::Vector3 size, int layer,
               Engine::Transform* parent = nullptr);

}  // namespace LevelBuilder

}  // namespace Ravlin
