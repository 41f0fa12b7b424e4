#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "game/player/BotSkill.h"
#include "game/player/BotStick.h"
#include "game/player/HumanHand.h"
#include "game/player/NumberPlan.h"

namespace Engine {
class Camera;
class OnScreenJoystick;
class Transform;
class World;
}  // namespace Engine
namespace Ravlin::BridgeSystem {
class Bridge;
class BridgeStep;
}  // namespace Ravlin::BridgeSystem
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
/// through the world's input (the arrow keys that drive it), and touches nothing else. In each stage
/// it collects its own team's tokens until it can pay the cheapest bridge out, climbs while it can pay the next
/// step (turning back to collect more when it cannot), crosses, and after the last stage walks to the goal. An
/// equation gate of the stage whose result it can come to carry is its way out instead: it collects exactly that
/// number, walks through and straight on. Every other gate it walks round, so that none judges it. Its choices
/// (when it first moves, which of equally priced bridges it builds) are seeded, so a seed plays the same way.
/// A skill other than the expert's plays as a person: it counts only the tokens and steps in sight, sets off for a
/// bridge once it carries what the steps it sees cost, takes only the gates it reads, and steers through a
/// `HumanHand`.
class PlayerBot {
public:
  /// `skill`: how well it plays; the default is the bot itself.
  explicit PlayerBot(std::uint64_t seed, BotSkill skill = {});

  const BotSkill& Skill() const { return _skill; }

  /// Looks at the match and sets the pointer for the next frame; call it before every frame. It lets go of the
  /// stick once the match is decided.
  void Drive(Engine::World& world);
  /// Lets go of the keys.
  void Release(Engine::World& world) { _stick.LetGo(world); }

private:
  enum class Phase { Collect, ToBridge, Climb, Back, ToGate, ThroughGate, Onward, ToGoal };

  /// Finds the player, its level and what it needs to see; false while there is no match to play.
  bool See(Engine::World& world);
  /// The ground direction to walk this frame (zero: stand).
  Engine::Vector3 Decide();
  Engine::Vector3 Collect(Engine::Vector3 at);
  Engine::Vector3 Climb(Engine::Vector3 at, bool up);
  Engine::Vector3 ToGate(Engine::Vector3 at);
  Engine::Vector3 ThroughGate(Engine::Vector3 at);
  /// Straight on along the way a gate led, while there is ground ahead.
  Engine::Vector3 Onward(Engine::Vector3 at);
  /// Towards `point`, round any gate in the way but `allowed`, and round the player's own tokens while it keeps its
  /// number for a gate.
  Engine::Vector3 Toward(Engine::Vector3 at, Engine::Vector3 point, const EquationSystem::EquationGate* allowed) const;
  /// The nearest shown token of the player's that the ground segment passes over, but one at `to`; null when none.
  const PickupSystem::NumberPickup* TokenOnTheWay(Engine::Vector3 from, Engine::Vector3 to) const;
  /// Whether the number is kept for a gate now.
  bool KeepingNumber() const { return _phase == Phase::ToGate || _phase == Phase::ThroughGate; }
  /// Towards the nearest token that takes the number to `result`, shown or coming back.
  Engine::Vector3 TowardNumber(Engine::Vector3 at, int result);

  BridgeSystem::Bridge* CheapestBridge(LevelSystem::Stage& stage) const;
  /// The price of every step ahead of `along` (distance along the bridge) that the player does not hold, and
  /// the price and distance of the first of them.
  struct StepsAhead {
    int total = 0;
    int next = 0;
    float nextAlong = 0.0f;
  };
  StepsAhead Ahead(const BridgeSystem::Bridge& bridge, float along) const;
  static bool PlayerHolds(const BridgeSystem::BridgeStep& step);
  /// What the player counts before setting off for the bridge, of the steps `ahead` of its foot: every one, or for a
  /// person who does not plan the whole way, those in sight (and at least the first).
  int PriceToSetOff(const BridgeSystem::Bridge& bridge, const StepsAhead& ahead, Engine::Vector3 at) const;
  /// The gate of the current stage with ground beyond it whose result is fewest tokens away; null when none.
  EquationSystem::EquationGate* GateToTake();
  /// The shortest way to `result` with the tokens of the stage, shown or coming back.
  std::optional<NumberPlan::Way> WayTo(int result);
  /// The nearest token the player sees and may take, shown or (when `waiting`) coming back, worth `value` (any
  /// positive value when null), in the current stage; `lookingRound`: wherever it is in the stage.
  PickupSystem::NumberPickup* NearestToken(Engine::Vector3 at, const int* value, bool waiting,
                                           bool lookingRound = false) const;
  bool InSight(Engine::Vector3 at, Engine::Vector3 point) const;
  template <class Visit>
  void ForEachToken(Visit&& visit) const;
  bool Mine(const PickupSystem::NumberPickup& token) const;
  bool InStage(Engine::Vector3 point, float margin) const;
  /// Whether something solid lies just below `point`, to stand on.
  bool GroundAt(Engine::Vector3 point) const;
  /// The gate's middle and forward direction on the ground, and its volume's half extents across and along.
  struct GateShape {
    Engine::Vector3 centre;
    Engine::Vector3 forward;
    float halfAcross = 1.5f;
    float halfAlong = 1.5f;
  };
  static GateShape ShapeOf(const EquationSystem::EquationGate& gate);
  /// The nearest gate whose volume the ground segment passes too close to, other than `allowed`; null when none.
  const EquationSystem::EquationGate* GateOnTheWay(Engine::Vector3 from, Engine::Vector3 to,
                                                   const EquationSystem::EquationGate* allowed) const;

  Engine::World* _world = nullptr;
  BotSkill _skill;
  Engine::Random _random;
  BotStick _stick;
  /// A person's thumb on the stick; none for the expert, who steers exactly as it decides.
  std::optional<HumanHand> _hand;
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
  /// Drawn on entering a stage: which of its equally priced bridges to build.
  int _bridgeDraw = 0;
  Engine::Ref<EquationSystem::EquationGate> _gate;
  /// The gate last walked through in this stage; not taken again from here.
  Engine::Ref<EquationSystem::EquationGate> _passedGate;
  /// Walking through a gate: how far along its way the player got, and for how long it got no further.
  float _furthest = 0.0f;
  float _stuckFor = 0.0f;
};

}  // namespace Ravlin::Player
