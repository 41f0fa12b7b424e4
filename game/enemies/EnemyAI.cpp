/*
 * Drives the rival through a cycle of collecting tokens and crossing a bridge. Contacts supply the
 * current stage and lower barriers, and each frame the current state picks a direction for the
 * motor. Enough tokens lead to the bridge; there it walks to the foot, up, and back down when it
 * can go no further, then collects again. Entering a new stage restarts collecting from any other
 * state.
 */
#include "game/enemies/EnemyAI.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/world/World.h"
#include "game/core/Character.h"
#include "game/core/Directions.h"
#include "game/core/LevelManager.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Steering.h"
#include "game/level/Bridge.h"
#include "game/level/BridgeStep.h"
#include "game/level/PickupArea.h"
#include "game/level/Stage.h"

namespace Ravlin::EnemySystem {

namespace {
/// Horizontal distance at which the foot of a bridge counts as reached.
constexpr float FootReached = 0.2f;
/// Horizontal distance at which a token's place counts as reached.
constexpr float TokenReached = 0.3f;
}  // namespace

void EnemyAI::Fields(Engine::FieldVisitor& visitor) {
  CharacterNumberController::Fields(visitor);
  visitor("isActive", isActive);
  visitor("enemy", enemy);
}

BridgeSystem::Bridge* EnemyAI::GetMainBridge(bool force) {
  if (_mainBridge && !force) return _mainBridge.Get();
  // A forced call without a stage also clears the stored bridge, so the rival does not go on to
  // one from before.
  _mainBridge = _currentStage ? _currentStage->GetBridge(teamType) : nullptr;
  return _mainBridge.Get();
}

void EnemyAI::SetEnemyState(EnemyState newState) {
  // Asking for the state already held changes nothing, so a collection under way keeps its count
  // and its goal.
  if (newState == _enemyState) return;
  _enemyState = newState;
  switch (newState) {
    case EnemyState::Bridge:
      GetMainBridge(true);
      _enemyBridgeState = EnemyBridgeState::To;
      break;
    case EnemyState::Collect:
      // The upper bound is excluded, so the goal is 3 or 4.
      _countToCollect = World().Random().Range(3, 5);
      CollectedCount = 0;
      _enemyBridgeState = EnemyBridgeState::Down;
      AimAtToken();
      break;
    case EnemyState::Idle:
      break;
  }
}

void EnemyAI::AimAtToken() {
  if (!_currentStage) return;
  PickupSystem::PickupArea* area = _currentStage->PickupArea();
  if (area == nullptr) {
    World().Log().Error("EnemyAI on " + Object().Name() + ": stage " + _currentStage->Object().Name() +
                        " has no pickup area; it keeps its target");
    return;
  }
  _targetPoint = area->GetPickUpPositionNextTo(GetTransform(), teamType);
}

void EnemyAI::OnCantUnlockStep(BridgeSystem::BridgeStep*) {
  // A refusal matters only on the way up; in the other phases the rival is not trying to climb.
  if (_enemyState == EnemyState::Bridge && _enemyBridgeState == EnemyBridgeState::Up) {
    _enemyBridgeState = EnemyBridgeState::Down;
  }
}

void EnemyAI::Win() {
  if (Core::LevelManager* level = Core::LevelManager::Instance()) level->LoseGame();
}

void EnemyAI::OnFirstFrame() { SetEnemyState(EnemyState::Collect); }

void EnemyAI::OnContactBegin(Engine::Collider& other) {
  auto* stage = other.GetInParents<LevelSystem::Stage>();
  // Further contacts with the same stage must not restart the cycle. A new stage sets the state to
  // `Collect`, so the barrier check below then returns early.
  if (stage != nullptr && stage != _currentStage.Get()) {
    _currentStage = stage;
    SetEnemyState(EnemyState::Collect);
  }
  if (_enemyState != EnemyState::Bridge || _enemyBridgeState != EnemyBridgeState::Down) return;
  if (auto* step = other.GetInParents<BridgeSystem::BridgeStep>()) step->ForceUnlock();
}

void EnemyAI::OnContactStay(Engine::Collider& other) {
  CharacterNumberController::OnContactStay(other);
  // A barrier raised behind a rival walking down (by another character's refusal, or after an earlier
  // lowering ran out while it was stunned) would shut it in on the bridge for good.
  if (_enemyState != EnemyState::Bridge || _enemyBridgeState != EnemyBridgeState::Down) return;
  auto* step = other.GetInParents<BridgeSystem::BridgeStep>();
  if (step != nullptr && step->block && step->block->ActiveSelf()) step->ForceUnlock();
}

void EnemyAI::OnFrame() {
  // The number controller's frame runs before any of the exits below, so an inactive, falling or
  // waiting rival still gets it.
  CharacterNumberController::OnFrame();
  if (!isActive || CustomMoveTo()) return;
  // This check also guards `MoveAndTurn`, which uses `character` without testing it.
  if (!character || !character->IsGameOn() || character->IsFalling()) return;
  if (_enemyState == EnemyState::Bridge) {
    DecideOnBridge();
  } else if (_enemyState == EnemyState::Collect) {
    DecideCollecting();
  }
}

void EnemyAI::DecideOnBridge() {
  // Chosen afresh every frame; only a rival of no team keeps a bridge that nobody leads.
  const bool keep =
      teamType == Core::TeamType::None && _mainBridge && _mainBridge->GetMainTeamType() == Core::TeamType::None;
  BridgeSystem::Bridge* bridge = GetMainBridge(!keep);
  if (bridge == nullptr) return;
  const Engine::Transform& bridgeTransform = bridge->GetTransform();
  // The foot lies one unit behind the bridge's origin: a bridge at z = 10 facing +z has its foot
  // at z = 9. Both the approach and the way down end there.
  const Engine::Vector3 foot = bridgeTransform.Position() - bridgeTransform.Forward();
  const Engine::Vector3 toFoot = FlatOffset(GetTransform().Position(), foot);
  const float h = toFoot.Magnitude();
  const Engine::Vector3 u = Core::UnitOrZero(toFoot);
  switch (_enemyBridgeState) {
    case EnemyBridgeState::To:
      MoveAndTurn(u);
      if (h < FootReached) _enemyBridgeState = EnemyBridgeState::Up;
      break;
    case EnemyBridgeState::Up: {
      // The bridge said on its creation that it has no last step; the rival stays.
      const BridgeSystem::BridgeStep* last = bridge->LastStep();
      if (last == nullptr) return;
      // The aim is two units past the last step, so the rival keeps walking forward over that step
      // instead of stopping on it.
      const Engine::Vector3 climb = last->GetTransform().Position() + last->GetTransform().Forward() * 2.0f;
      const Engine::Vector3 v = Core::UnitOrZero(climb - GetTransform().Position());
      MoveAndTurn(v);
      // At the lower limit of its number the rival has nothing left to pay with and turns back
      // without waiting for a refusal.
      if (CurrentNumber() <= clampNumbers.x) _enemyBridgeState = EnemyBridgeState::Down;
      break;
    }
    case EnemyBridgeState::Down:
      MoveAndTurn(u);
      if (h < FootReached) SetEnemyState(EnemyState::Collect);
      break;
  }
}

void EnemyAI::DecideCollecting() {
  // The count is checked before walking, so the rival leaves for the bridge even with a token
  // still targeted.
  if (CollectedCount >= _countToCollect) {
    SetEnemyState(EnemyState::Bridge);
    return;
  }
  const Engine::Vector3 toTarget = FlatOffset(GetTransform().Position(), _targetPoint);
  if (toTarget.Magnitude() > TokenReached) {
    MoveAndTurn(Core::UnitOrZero(toTarget));
  } else {
    // The target is a stored position, not a token, so it may be reached with nothing there to
    // take; aiming again gives the next place to go.
    AimAtToken();
  }
}

void EnemyAI::MoveAndTurn(Engine::Vector3 direction) {
  EnemySystem::MoveAndTurn(*character, GetTransform(), direction, moveSpeed, rotateSpeed, World().Time().DeltaTime());
}

}  // namespace Ravlin::EnemySystem
