#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/numbers/CharacterNumberController.h"

namespace Ravlin::BridgeSystem {
class Bridge;
}
namespace Ravlin::LevelSystem {
class Stage;
}

namespace Ravlin::EnemySystem {

class Enemy;

/// The bridge-racing rival: in each stage it collects 3 or 4 tokens of its team, walks to the bridge the stage
/// gives it, climbs paying for steps until its number runs out or a step refuses it, walks back down lowering
/// the barriers, and collects again, until a bridge carries it into the next stage. Reaching the goal loses
/// the match for the player. Taking tokens and paying are the number controller's, as for any character.
class EnemyAI final : public NumberSystem::CharacterNumberController {
public:
  enum class EnemyState : std::int32_t { Idle = 0, Collect = 1, Bridge = 2 };
  enum class EnemyBridgeState : std::int32_t { To = 0, Up = 1, Down = 2 };

  /// When false the rival makes no decisions (it still shows its number and can be pushed).
  bool isActive = true;
  Engine::Ref<Enemy> enemy;

  void Fields(Engine::FieldVisitor& visitor) override;

  EnemyState State() const { return _enemyState; }
  EnemyBridgeState BridgeState() const { return _enemyBridgeState; }
  LevelSystem::Stage* CurrentStage() const { return _currentStage.Get(); }
  Engine::Vector3 TargetPoint() const { return _targetPoint; }
  int CountToCollect() const { return _countToCollect; }
  int Collected() const { return CollectedCount; }

  /// The stored bridge unless it is gone or `force`; otherwise the stage's choice, stored. Null without a
  /// stage or when the stage has no bridge.
  BridgeSystem::Bridge* GetMainBridge(bool force = false);
  void SetEnemyState(EnemyState newState);
  void OnCantUnlockStep(BridgeSystem::BridgeStep* bridgeStep) override;
  /// Reaching the goal loses the match for the player.
  void Win() override;

protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnContactBegin(Engine::Collider& other) override;
  /// Token collection, and walking down: a barrier raised on a step the rival still stands in is lowered.
  void OnContactStay(Engine::Collider& other) override;

private:
  void DecideOnBridge();
  void DecideCollecting();
  /// Aims at the nearest token of the own team in the current stage; keeps the target without a stage.
  void AimAtToken();
  /// Hands the motor this frame's walk along `direction`, then turns towards it.
  void MoveAndTurn(Engine::Vector3 direction);

  EnemyBridgeState _enemyBridgeState = EnemyBridgeState::To;
  Engine::Vector3 _targetPoint;
  Engine::Ref<LevelSystem::Stage> _currentStage;
  Engine::Ref<BridgeSystem::Bridge> _mainBridge;
  int _countToCollect = 0;
  EnemyState _enemyState = EnemyState::Idle;
};

}  // namespace Ravlin::EnemySystem
