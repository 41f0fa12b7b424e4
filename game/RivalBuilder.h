#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/CharacterBuilder.h"

namespace Ravlin::EquationSystem {
class EquationGate;
}
namespace Ravlin::PickupSystem {
class NumberPickupIdle;
}

namespace Ravlin::EnemySystem {
class EnemyAI;
class EnemyEquation;
}  // namespace Ravlin::EnemySystem

/// Rivals built on the character builder: the bridge racer (an `Enemy` motor with an `EnemyAI`) and the
/// equation rival (a plain character with an `EnemyEquation` beside it). Every racer also carries its trip
/// volume.
namespace Ravlin::RivalBuilder {

/// A bridge-racing rival of `description.team`.
EnemySystem::EnemyAI& BuildBridgeRacer(Engine::World& world, CharacterDescription description,
                                       Engine::Transform* parent = nullptr);
/// An equation rival wandering between `pickups` and trying `gates`.
EnemySystem::EnemyEquation& BuildEquationRival(Engine::World& world, CharacterDescription description,
                                               const std::vector<Engine::Ref<PickupSystem::NumberPickupIdle>>& pickups,
                                               const std::vector<Engine::Ref<EquationSystem::EquationGate>>& gates,
                                               Engine::Transform* parent = nullptr);
/// Gives a built character its trip volume, on the character's own layer.
void AddTrip(Engine::World& world, const BuiltCharacter& built);

}  // namespace Ravlin::RivalBuilder
