/*
 * Drives a rival that alternates between walking to tokens and trying an equation gate. Changes of
 * its number, reported by the number controller, decide when to try; reaching the gate's point or
 * falling on the way sends it back to collecting. The chosen token and gate are kept between
 * frames, and clearing one is what makes the next frame draw another.
 */
#include "game/enemies/EnemyEquation.h"

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "game/core/Character.h"
#include "game/core/Directions.h"
#include "game/enemies/Steering.h"
#include "game/level/EquationGate.h"
#include "game/level/NumberPickupIdle.h"
#include "game/numbers/CharacterNumberController.h"

namespace Ravlin::EnemySystem {

namespace {
// Horizontal distance at which a token, or the point aimed at by a gate, counts as reached.
constexpr float Reached = 0.5f;
/// Number changes after which the rival tries a gate.
constexpr int ChangesBeforeTry = 2;
}  // namespace

void EnemyEquation::Fields(Engine::FieldVisitor& visitor) {
  visitor("character", character);
  visitor("numberController", numberController);
  visitor("pickups", pickups);
  visitor("gates", gates);
  visitor("moveSpeed", moveSpeed);
  visitor("rotateSpeed", rotateSpeed);
}

void EnemyEquation::OnCreate() {
  if (character) {
    character->OnFallEvent.Subscribe(this, &EnemyEquation::OnFall);
    // The publisher subscribed to is remembered apart from the field, so destruction unsubscribes
    // from the right one even if the field has changed since.
    _subscribedCharacter = character;
  }
  if (numberController) {
    numberController->OnCurrentNumberChanged.Subscribe(this, &EnemyEquation::OnNumberChanged);
    _subscribedNumber = numberController;
  }
}

void EnemyEquation::OnDestroyed() {
  if (_subscribedCharacter) _subscribedCharacter->OnFallEvent.Unsubscribe(this, &EnemyEquation::OnFall);
  if (_subscribedNumber) _subscribedNumber->OnCurrentNumberChanged.Unsubscribe(this, &EnemyEquation::OnNumberChanged);
}

void EnemyEquation::OnFall(bool falling) {
  // Only the start of a fall during a try counts; landing, or falling while collecting, leaves the
  // plan alone.
  if (!falling || _currentState != EnemyState::Try) return;
  _pickup = nullptr;
  _currentState = EnemyState::Collect;
}

void EnemyEquation::OnNumberChanged(int) {
  ++_collectedCount;
  // The first two changes leave the rival collecting and the third sends it to a gate. A change
  // during a try clears the gate, so a new one is drawn.
  if (_collectedCount <= ChangesBeforeTry) return;
  _currentGate = nullptr;
  _currentState = EnemyState::Try;
}

EquationSystem::EquationGate* EnemyEquation::GetCurrentEquationGate() {
  if (_currentGate) return _currentGate.Get();
  if (gates.empty()) return nullptr;
  _currentGate = gates[static_cast<std::size_t>(World().Random().Range(0, static_cast<int>(gates.size())))];
  return _currentGate.Get();
}

PickupSystem::NumberPickupIdle* EnemyEquation::GetPickUp(bool forceRandom) {
  if (_pickup && !forceRandom) return _pickup.Get();
  int shown = 0;
  // Counts the shown tokens first so that the draw is even among them. With A and C shown and B
  // hidden, a draw of 1 passes A, skips B and takes C.
  for (const auto& pickup : pickups) shown += pickup && pickup->IsActive() ? 1 : 0;
  // With no token shown, the rival heads for the place of a random one, so it keeps moving.
  if (shown == 0) {
    if (pickups.empty()) return nullptr;
    _pickup = pickups[static_cast<std::size_t>(World().Random().Range(0, static_cast<int>(pickups.size())))];
    return _pickup.Get();
  }
  int drawn = World().Random().Range(0, shown);
  for (const auto& pickup : pickups) {
    if (!pickup || !pickup->IsActive()) continue;
    if (drawn-- == 0) {
      _pickup = pickup;
      break;
    }
  }
  return _pickup.Get();
}

void EnemyEquation::OnFrame() {
  // Also protects `WalkTowards`, which uses the character unchecked.
  if (!character || character->IsFalling()) return;
  if (_currentState == EnemyState::Try) {
    Walk(GetCurrentEquationGate());
  } else {
    Walk(GetPickUp(false));
  }
}

void EnemyEquation::Walk(EquationSystem::EquationGate* gate) {
  if (gate == nullptr) {
    ReportMissing("gate to try", _reportedNoGate);
    return;
  }
  const Engine::Transform& at = gate->GetTransform();
  // The goal is one unit behind the gate's origin along its forward axis. Arriving resets the
  // count, so the next try needs three new changes.
  if (WalkTowards(at.Position() - at.Forward())) return;
  _collectedCount = 0;
  _pickup = nullptr;
  _currentState = EnemyState::Collect;
}

void EnemyEquation::Walk(PickupSystem::NumberPickupIdle* pickup) {
  if (pickup == nullptr) {
    ReportMissing("token to walk to", _reportedNoToken);
    return;
  }
  if (WalkTowards(pickup->GetTransform().Position())) return;
  _currentGate = nullptr;
  // Dropping the token on arrival makes the next frame draw another, whether or not this one was
  // taken.
  _pickup = nullptr;
}

// Each kind of lack has its own flag, so it is logged once and not every frame.
void EnemyEquation::ReportMissing(const char* what, bool& reported) {
  if (reported) return;
  reported = true;
  World().Log().Error("EnemyEquation on " + Object().Name() + ": no " + what + "; it stays");
}

bool EnemyEquation::WalkTowards(Engine::Vector3 point) {
  const Engine::Vector3 offset = FlatOffset(GetTransform().Position(), point);
  // False means arrived: the motor gets no walk this frame and the caller moves on to its next
  // goal.
  if (offset.Magnitude() <= Reached) return false;
  MoveAndTurn(*character, GetTransform(), Core::UnitOrZero(offset), moveSpeed, rotateSpeed, World().Time().DeltaTime());
  return true;
}

}  // namespace Ravlin::EnemySystem
