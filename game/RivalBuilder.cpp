/*
 * Assembles the two kinds of rival by handing the character builder a function that adds the motor
 * and number controller for that kind. Both build functions follow the same path: mark the
 * description as not the player, choose the parts function, build, then hang a trip volume on the
 * result. The references between the components are wired here.
 */
#include "game/RivalBuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/world/World.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyEquation.h"
#include "game/level/EquationGate.h"
#include "game/level/NumberPickupIdle.h"
#include "game/numbers/CharacterNumberController.h"
#include "game/numbers/CharacterTrip.h"

namespace Ravlin::RivalBuilder {

namespace {

using EnemySystem::Enemy;
using EnemySystem::EnemyAI;
using EnemySystem::EnemyEquation;

/// Reaches a little beyond the capsule, so two characters meet their trip volumes before they touch.
constexpr float TripRadius = 0.6f;
// With a radius of 0.6 the sphere reaches from 0.1 to 1.3 above the character's origin, before any
// scaling.
constexpr float TripHeight = 0.7f;

// The returned pair tells the character builder which components act as motor and number
// controller; here the number controller is the EnemyAI itself.
CharacterParts BridgeRacerParts(Engine::SceneObject& object) {
  auto& motor = object.AddComponent<Enemy>();
  auto& number = object.AddComponent<EnemyAI>();
  number.enemy = motor;
  return {&motor, &number};
}

/// A plain motor and number controller with the equation rival's steering beside them.
CharacterParts EquationRivalParts(Engine::SceneObject& object) {
  auto& motor = object.AddComponent<Core::Character>();
  auto& number = object.AddComponent<NumberSystem::CharacterNumberController>();
  auto& rival = object.AddComponent<EnemyEquation>();
  rival.character = motor;
  rival.numberController = number;
  return {&motor, &number};
}

}  // namespace

// The volume is a child object, so it follows the character without any code per frame. As a
// trigger it detects overlaps without blocking movement.
void AddTrip(Engine::World& world, const BuiltCharacter& built) {
  Engine::SceneObject& trip = world.CreateObject("Trip", &built.object->GetTransform());
  trip.SetLayer(built.object->Layer());
  trip.GetTransform().SetLocalPosition({0.0f, TripHeight, 0.0f});
  auto& volume = trip.AddComponent<Engine::SphereCollider>();
  volume.isTrigger = true;
  volume.radius = TripRadius;
  auto& component = trip.AddComponent<Core::CharacterTrip>();
  component.character = built.motor;
  component.numberController = built.number;
}

EnemyAI& BuildBridgeRacer(Engine::World& world, CharacterDescription description, Engine::Transform* parent) {
  description.isPlayer = false;
  description.makeParts = &BridgeRacerParts;
  const BuiltCharacter built = CharacterBuilder::Build(world, description, parent);
  AddTrip(world, built);
  // The cast relies on BridgeRacerParts, which supplies an EnemyAI as the number controller;
  // another parts function here would break it.
  return static_cast<EnemyAI&>(*built.number);
}

EnemyEquation& BuildEquationRival(Engine::World& world, CharacterDescription description,
                                  const std::vector<Engine::Ref<PickupSystem::NumberPickupIdle>>& pickups,
                                  const std::vector<Engine::Ref<EquationSystem::EquationGate>>& gates,
                                  Engine::Transform* parent) {
  // The description was taken by value, so these overrides never reach the caller's copy.
  description.isPlayer = false;
  description.makeParts = &EquationRivalParts;
  const BuiltCharacter built = CharacterBuilder::Build(world, description, parent);
  AddTrip(world, built);
  // Read from its first frame on.
  auto& rival = *built.object->Get<EnemyEquation>();
  rival.pickups = pickups;
  rival.gates = gates;
  return rival;
}

}  // namespace Ravlin::RivalBuilder
