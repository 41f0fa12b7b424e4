#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "game/player/BotStick.h"
#include "game/player/NumberPlan.h"

namespace Engine {
class Camera;
class OnScreenJoystick;
class World;
}  // namespace Engine
namespace Ravlin::BridgeSystem {
class Bridge;
}
namespace Ravlin::EquationSystem {
class EquationGate;
}
namespace Ravlin::LevelSystem {
class Goal;
class Level;
class Stage;
}  // namespace Ravlin::LevelSystem
namespace Ravlin::PickupSystem {
class NumberPickup;
class NumberPickupIdle;
}  // namespace Ravlin::PickupSystem

namespace Ravlin::Player {

class PlayerController;
class PlayerNumber;

/// Plays the player's side of a match as a person would: it looks at the level and moves the on-screen joystick
/// through the world's input (a finger pressed on the stick and dragged), and touches nothing else. In each stage
/// it collects its own team's tokens until it can pay the cheapest bridge out, climbs while it can pay the next
/// step (turning back to collect more when it cannot), crosses, and after the last stage walks to the goal. A
/// closed equation gate in its way is taken once its number equals the gate's result, collecting the tokens
/// that get it there; a gate whose result it cannot reach is left for one beside it that it can. Its choices
/// are seeded, so a run with a seed plays the same way.
class PlayerBot {
public:
  explicit PlayerBot(std::uint64_t seed);

  /// Looks at the match and sets the pointer for the next frame; call it before every frame. It lets go of the
  /// stick once the match is decided.
  void Drive(Engine::World& world);
  /// Lifts the finger.
  void Release(Engine::World& world) { _stick.LetGo(world); }

private:
  enum class Phase { Collect, ToBridge, Climb, Back, ToGoal };

  /// Finds the player, its level and what it needs to see; false while there is no match to play.
  bool See(Engine::World& world);
  /// The ground direction to walk this frame (zero: stand).
  Engine::Vector3 Decide();
  Engine::Vector3 Collect(Engine::Vector3 at);
  Engine::Vector3 Climb(Engine::Vector3 at, bool up);
  /// Towards `point`, unless a closed gate is in the way: then towards what takes that gate or one beside it.
  Engine::Vector3 Toward(Engine::Vector3 at, Engine::Vector3 point);
  Engine::Vector3 ThroughGate(Engine::Vector3 at);

  BridgeSystem::Bridge* CheapestBridge(LevelSystem::Stage& stage) const;
  /// The price of every step ahead of `along` (distance along the bridge) that the player does not hold, and
  /// the price and distance of the first of them.
  struct StepsAhead {
    int total = 0;
    int next = 0;
    float nextAlong = 0.0f;
  };
  StepsAhead Ahead(const BridgeSystem::Bridge& bridge, float along) const;
  /// The nearest token the player may take, shown or (when `waiting`) coming back, worth `value` (any positive
  /// value when unset); in the current stage, or anywhere when there is none.
  PickupSystem::NumberPickup* NearestToken(Engine::Vector3 at, const int* value, bool waiting) const;
  template <class Visit>
  void ForEachToken(Visit&& visit) const;
  bool Mine(const PickupSystem::NumberPickup& token) const;
  bool InStage(Engine::Vector3 point) const;
  /// The first closed gate whose barrier crosses the ground segment, or null.
  EquationSystem::EquationGate* GateOnTheWay(Engine::Vector3 from, Engine::Vector3 to) const;
  /// Whether the player can come to carry `result`, and then what to take first.
  bool CanReach(int result);
  EquationSystem::EquationGate* GateToTake(EquationSystem::EquationGate& blocking);

  Engine::Random _random;
  BotStick _stick;
  NumberPlan _plan{0, 99};
  double _startAfter = 0.0;

  Engine::Ref<PlayerController> _motor;
  Engine::Ref<PlayerNumber> _number;
  Engine::Ref<Engine::OnScreenJoystick> _joystick;
  Engine::Ref<Engine::Camera> _camera;
  Engine::Ref<LevelSystem::Level> _level;
  Engine::Ref<LevelSystem::Goal> _goal;
  std::vector<Engine::Ref<EquationSystem::EquationGate>> _gates;
  std::vector<Engine::Ref<PickupSystem::NumberPickupIdle>> _looseTokens;

  Phase _phase = Phase::Collect;
  Engine::Ref<LevelSystem::Stage> _stage;
  Engine::Ref<BridgeSystem::Bridge> _bridge;
  /// A gate being walked through: first to the point before it, then to the point beyond it.
  Engine::Ref<EquationSystem::EquationGate> _through;
  Engine::Vector3 _throughFrom;
  Engine::Vector3 _throughTo;
  bool _throughStarted = false;
  /// The value the plan takes next.
  int _wantedValue = 0;
};

}  // namespace Ravlin::Player
