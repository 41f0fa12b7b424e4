#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Ravlin::Core {
class Character;
}
namespace Ravlin::EquationSystem {
class EquationGate;
}
namespace Ravlin::NumberSystem {
class CharacterNumberController;
}
namespace Ravlin::PickupSystem {
class NumberPickupIdle;
}

namespace Ravlin::EnemySystem {

/// The equation rival: it wanders between free-standing tokens and, after three changes of its number, walks
/// up to a gate drawn at random to try it; a refusal knocks it back and it collects again.
class EnemyEquation final : public Engine::Component {
public:
  enum class EnemyState : std::int32_t { Collect = 0, Try = 1 };

  Engine::Ref<Core::Character> character;
  Engine::Ref<NumberSystem::CharacterNumberController> numberController;
  std::vector<Engine::Ref<PickupSystem::NumberPickupIdle>> pickups;
  std::vector<Engine::Ref<EquationSystem::EquationGate>> gates;
  float moveSpeed = 5.0f;
  float rotateSpeed = 5.0f;

  void Fields(Engine::FieldVisitor& visitor) override;

  EnemyState State() const { return _currentState; }
  int CollectedCount() const { return _collectedCount; }

  /// The gate being tried, or one drawn from `gates`; null when there is none.
  EquationSystem::EquationGate* GetCurrentEquationGate();
  /// The token being walked to unless `forceRandom`; otherwise one drawn from the shown tokens (from all when
  /// none is shown). Null when there is none.
  PickupSystem::NumberPickupIdle* GetPickUp(bool forceRandom = false);

protected:
  void OnCreate() override;
  void OnDestroyed() override;
  void OnFrame() override;

private:
  void OnFall(bool falling);
  void OnNumberChanged(int number);
  void Walk(EquationSystem::EquationGate* gate);
  void Walk(PickupSystem::NumberPickupIdle* pickup);
  /// Walks along the ground towards `point`; false once within 0.5 of it.
  bool WalkTowards(Engine::Vector3 point);
  /// One error line per missing kind.
  void ReportMissing(const char* what, bool& reported);

  Engine::Ref<Core::Character> _subscribedCharacter;
  Engine::Ref<NumberSystem::CharacterNumberController> _subscribedNumber;
  Engine::Ref<EquationSystem::EquationGate> _currentGate;
  Engine::Ref<PickupSystem::NumberPickupIdle> _pickup;
  int _collectedCount = 0;
  EnemyState _currentState = EnemyState::Collect;
  bool _reportedNoGate = false;
  bool _reportedNoToken = false;
};

}  // namespace Ravlin::EnemySystem
