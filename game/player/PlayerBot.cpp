#include "game/player/PlayerBot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/TextLabel.h"
#include "engine/world/World.h"
#include "framework/gameloop/GameManager.h"
#include "game/core/Directions.h"
#include "game/core/LevelManager.h"
#include "game/core/WorldLookup.h"
#include "game/level/Bridge.h"
#include "game/level/BridgeStep.h"
#include "game/level/EquationGate.h"
#include "game/level/Goal.h"
#include "game/level/Level.h"
#include "game/level/NumberPickupIdle.h"
#include "game/level/PickupArea.h"
#include "game/level/Stage.h"
#include "game/numbers/NumberPickup.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInputs.h"
#include "game/player/PlayerNumber.h"

namespace Ravlin::Player {

namespace {

using Engine::Vector3;
using Velkor::GameLoopSystem::GameLoopState;

/// How close counts as there, on the ground.
constexpr float Arrived = 0.4f;
/// How far ahead on a line (a bridge's middle, a gate's way) the player aims, which keeps it on the line.
constexpr float AimAhead = 2.0f;
/// A step this close ahead that the player cannot pay sends it back.
constexpr float TurnBackBefore = 2.0f;
/// The point beyond a bridge's last step that leads off it, as far as rivals aim.
constexpr float BeyondLastStep = 2.5f;
/// How far before a gate the player lines up to walk through it.
constexpr float GateApproach = 2.5f;
/// How far from a gate's volume a path keeps, so that the gate does not judge the player on the way past.
constexpr float GateClearance = 1.0f;
/// How far from a token's middle a body passes without taking it.
constexpr float TokenClearance = 1.2f;
/// A gate is worth taking only this few tokens away from its result.
constexpr int MostTokensForAGate = 6;
/// Seconds without getting further through a gate (its barrier still up) before lining up again.
constexpr float StuckSeconds = 1.0f;
/// How far straight on past a gate the player walks at most.
constexpr float OnwardAtMost = 30.0f;
/// Mixed into the seed for a person's hand.
constexpr std::uint64_t HandSeed = 0x9E3779B97F4A7C15ULL;

float Flat(Vector3 a, Vector3 b) { return Vector3(b.x - a.x, 0.0f, b.z - a.z).Magnitude(); }

Vector3 Towards(Vector3 from, Vector3 to) { return Core::FlatUnitOrZero(to - from); }

/// Whether the ground segment from `a` to `b` passes through the rectangle of half extents `across` and `along`
/// (the latter along `forward`) around `centre`: the slab test in the rectangle's own axes.
bool SegmentMeetsBox(Vector3 a, Vector3 b, Vector3 centre, Vector3 forward, float across, float along) {
  const Vector3 right{forward.z, 0.0f, -forward.x};
  const float start[2] = {Vector3::Dot(a - centre, right), Vector3::Dot(a - centre, forward)};
  const float end[2] = {Vector3::Dot(b - centre, right), Vector3::Dot(b - centre, forward)};
  const float limit[2] = {across, along};
  float enter = 0.0f;
  float leave = 1.0f;
  for (int axis = 0; axis < 2; ++axis) {
    const float delta = end[axis] - start[axis];
    if (std::abs(delta) < 1e-6f) {
      if (std::abs(start[axis]) > limit[axis]) return false;
      continue;
    }
    float t0 = (-limit[axis] - start[axis]) / delta;
    float t1 = (limit[axis] - start[axis]) / delta;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

}  // namespace

PlayerBot::PlayerBot(std::uint64_t seed, BotSkill skill) : _skill(std::move(skill)), _random(seed) {
  // The hand draws from a stream of its own, so the bot's own choices stay those of its seed.
  if (_skill.Human()) _hand.emplace(_skill, seed ^ HandSeed);
  // A person takes a moment to put a thumb on the screen.
  _startAfter = static_cast<double>(_random.Range(0.3f, 1.0f));
}

void PlayerBot::Drive(Engine::World& world) {
  _world = &world;
  auto* game = Velkor::GameLoopSystem::GameManager::Instance();
  const bool decided = game != nullptr && (game->CurrentGameLoopState().Value() == GameLoopState::Win ||
                                           game->CurrentGameLoopState().Value() == GameLoopState::Lose);
  if (decided || !See(world)) {
    _stick.LetGo(world);
    return;
  }
  if (world.Time().RealTime() < _startAfter) return;
  const Vector3 wanted = Decide();
  if (!_hand) {
    _stick.Push(world, _camera->GetTransform(), wanted);
    return;
  }
  const HumanHand::Push push = _hand->Follow(wanted, world.Time().GameTime());
  _stick.Push(world, _camera->GetTransform(), push.direction, push.strength);
}

bool PlayerBot::See(Engine::World& world) {
  if (_motor && _number && _joystick && _camera && _level) return true;
  _motor = nullptr;
  if (auto* match = Core::LevelManager::Instance()) {
    for (const auto& character : match->allCharacters) {
      if (auto* player = dynamic_cast<PlayerController*>(character.Get())) _motor = player;
    }
  }
  if (!_motor || !_motor->playerNumber || !_motor->playerInputs) return false;
  _number = _motor->playerNumber;
  _joystick = _motor->playerInputs->Joystick();
  _camera = Engine::Camera::Main(world);
  _level = Core::FirstInWorld<LevelSystem::Level>(world);
  _goal = Core::FirstInWorld<LevelSystem::Goal>(world);
  _gates.clear();
  for (auto* gate : Core::AllInWorld<EquationSystem::EquationGate>(world)) _gates.emplace_back(gate);
  _looseTokens.clear();
  for (auto* token : Core::AllInWorld<PickupSystem::NumberPickupIdle>(world)) _looseTokens.emplace_back(token);
  _plan = NumberPlan(_number->clampNumbers.x, _number->clampNumbers.y);
  _phase = Phase::Collect;
  _stage = nullptr;
  return _joystick && _camera && _level;
}

Vector3 PlayerBot::Decide() {
  const Vector3 at = _motor->GetTransform().Position();
  LevelSystem::Stage* stage = _level->CurrentStage();
  if (stage != _stage.Get()) {
    _stage = stage;
    _bridgeDraw = _random.Range(0, 1 << 20);
    _bridge = nullptr;
    _gate = nullptr;
    _passedGate = nullptr;
    _phase = Phase::Collect;
  }
  switch (_phase) {
    case Phase::Collect:
      return Collect(at);
    case Phase::ToBridge: {
      if (!_bridge) break;
      const Engine::Transform& bridge = _bridge->GetTransform();
      const Vector3 foot = bridge.Position() - bridge.Forward();
      if (Flat(at, foot) > Arrived) return Toward(at, foot, nullptr);
      _phase = Phase::Climb;
      return Climb(at, true);
    }
    case Phase::Climb:
      return Climb(at, true);
    case Phase::Back:
      return Climb(at, false);
    case Phase::ToGate:
      return ToGate(at);
    case Phase::ThroughGate:
      return ThroughGate(at);
    case Phase::Onward:
      return Onward(at);
    case Phase::ToGoal:
      return _goal ? Toward(at, _goal->GetTransform().Position(), nullptr) : Vector3::Zero();
  }
  _phase = Phase::Collect;
  return Vector3::Zero();
}

Vector3 PlayerBot::Collect(Vector3 at) {
  if (!_stage) {
    _phase = Phase::ToGoal;
    return Decide();
  }
  if (EquationSystem::EquationGate* gate = GateToTake()) {
    _gate = gate;
    _phase = Phase::ToGate;
    return ToGate(at);
  }
  _bridge = CheapestBridge(*_stage);
  if (!_bridge) {
    _phase = Phase::ToGoal;
    return Decide();
  }
  const int number = _number->CurrentNumber();
  const StepsAhead ahead = Ahead(*_bridge, -std::numeric_limits<float>::infinity());
  if (number >= PriceToSetOff(*_bridge, ahead, at) || number >= _number->clampNumbers.y) {
    _phase = Phase::ToBridge;
    return Decide();
  }
  if (auto* token = NearestToken(at, nullptr, false)) return Toward(at, token->GetTransform().Position(), nullptr);
  // Nothing to take now: climb as far as the number pays, or wait where a token comes back.
  if (number >= ahead.next) {
    _phase = Phase::ToBridge;
    return Decide();
  }
  if (auto* token = NearestToken(at, nullptr, true)) {
    const Vector3 spot = token->GetTransform().Position();
    return Flat(at, spot) > Arrived ? Toward(at, spot, nullptr) : Vector3::Zero();
  }
  // Nothing in sight: a person looks round the stage and finds one further off.
  if (auto* token = NearestToken(at, nullptr, false, true))
    return Toward(at, token->GetTransform().Position(), nullptr);
  return Vector3::Zero();
}

Vector3 PlayerBot::Climb(Vector3 at, bool up) {
  if (!_bridge || _bridge->LastStep() == nullptr) {
    _phase = Phase::Collect;
    return Vector3::Zero();
  }
  const Engine::Transform& bridge = _bridge->GetTransform();
  const Vector3 start = bridge.Position();
  const Vector3 forward = Core::FlatUnitOrZero(bridge.Forward());
  const float along = Vector3::Dot(at - start, forward);
  const float end = Vector3::Dot(_bridge->LastStep()->GetTransform().Position() - start, forward) + BeyondLastStep;
  if (up) {
    const StepsAhead ahead = Ahead(*_bridge, along);
    if (ahead.next > _number->CurrentNumber() && ahead.nextAlong - along < TurnBackBefore) {
      _phase = Phase::Back;
      return Climb(at, false);
    }
    // Beyond the end without a new stage: the bridge led out of the last stage, or nowhere known.
    const bool lastStage = _level->stages.empty() || _level->stages.back().Get() == _stage.Get();
    if ((along >= end - Arrived && lastStage) || along >= end + AimAhead * 2.0f) {
      _phase = Phase::ToGoal;
      return Decide();
    }
    // Past the end the next stage's volume takes over; straight on until it does.
    return Towards(at, start + forward * (along + AimAhead));
  }
  if (along < -1.0f + Arrived) {
    _phase = Phase::Collect;
    return Collect(at);
  }
  return Towards(at, start + forward * (along - AimAhead));
}

Vector3 PlayerBot::ToGate(Vector3 at) {
  if (!_gate) {
    _phase = Phase::Collect;
    return Vector3::Zero();
  }
  if (_number->CurrentNumber() != _gate->result) {
    const std::optional<NumberPlan::Way> way = WayTo(_gate->result);
    if (!way || NearestToken(at, &way->first, false) == nullptr) {
      // The gate is out of reach for now: the stage's bridge, or the gate again once the token is back.
      _gate = nullptr;
      _phase = Phase::Collect;
      return Vector3::Zero();
    }
    return TowardNumber(at, _gate->result);
  }
  const GateShape gate = ShapeOf(*_gate);
  const Vector3 approach = gate.centre - gate.forward * (gate.halfAlong + GateApproach - 1.5f);
  if (Flat(at, approach) > Arrived) return Toward(at, approach, _gate.Get());
  _phase = Phase::ThroughGate;
  _furthest = Vector3::Dot(at - gate.centre, gate.forward);
  _stuckFor = 0.0f;
  return ThroughGate(at);
}

Vector3 PlayerBot::ThroughGate(Vector3 at) {
  if (!_gate || _number->CurrentNumber() != _gate->result) {
    // A trip or a token on the way changed the number: the gate would refuse it.
    _phase = Phase::ToGate;
    return Vector3::Zero();
  }
  const GateShape gate = ShapeOf(*_gate);
  const float along = Vector3::Dot(at - gate.centre, gate.forward);
  if (along > _furthest + 0.05f) {
    _furthest = along;
    _stuckFor = 0.0f;
  } else {
    // Another character judged just before, and the barrier stayed: step back and come again.
    _stuckFor += _world->Time().DeltaTime();
    if (_stuckFor > StuckSeconds) {
      _phase = Phase::ToGate;
      return ToGate(at);
    }
  }
  if (along > gate.halfAlong + 1.0f) {
    _passedGate = _gate;
    _phase = Phase::Onward;
    return Onward(at);
  }
  return Towards(at, gate.centre + gate.forward * (along + AimAhead));
}

Vector3 PlayerBot::Onward(Vector3 at) {
  if (!_gate) {
    _phase = Phase::ToGoal;
    return Decide();
  }
  const GateShape gate = ShapeOf(*_gate);
  const float along = Vector3::Dot(at - gate.centre, gate.forward);
  if (along > OnwardAtMost || !GroundAt(at + gate.forward * 1.5f)) {
    // The way ends: in the last stage the goal lies on, elsewhere the stage's bridges.
    const bool lastStage = _level->stages.empty() || _level->stages.back().Get() == _stage.Get();
    _phase = lastStage ? Phase::ToGoal : Phase::Collect;
    return Decide();
  }
  return Towards(at, gate.centre + gate.forward * (along + AimAhead));
}

Vector3 PlayerBot::Toward(Vector3 at, Vector3 point, const EquationSystem::EquationGate* allowed) const {
  if (const EquationSystem::EquationGate* gate = GateOnTheWay(at, point, allowed)) {
    // Round the gate's corner on the player's side, by the side with ground that makes the shorter way.
    const GateShape shape = ShapeOf(*gate);
    const Vector3 right{shape.forward.z, 0.0f, -shape.forward.x};
    const float towardsPlayer = Vector3::Dot(at - shape.centre, shape.forward) >= 0.0f ? 1.0f : -1.0f;
    const Vector3 back = shape.forward * (towardsPlayer * (shape.halfAlong + GateClearance + 0.8f));
    Vector3 best = point;
    float shortest = std::numeric_limits<float>::infinity();
    for (float side : {-1.0f, 1.0f}) {
      const Vector3 corner = shape.centre + right * (side * (shape.halfAcross + GateClearance + 0.8f)) + back;
      const float way = Flat(at, corner) + Flat(corner, point);
      if (way < shortest && GroundAt(corner)) {
        shortest = way;
        best = corner;
      }
    }
    return Flat(at, best) > Arrived ? Towards(at, best) : Towards(at, point);
  }
  if (const PickupSystem::NumberPickup* token = KeepingNumber() ? TokenOnTheWay(at, point) : nullptr) {
    // Beside the token, on the side away from it: the side stays the same as the player closes in.
    const Vector3 spot = token->GetTransform().Position();
    const Vector3 way = Towards(at, point);
    const Vector3 right{way.z, 0.0f, -way.x};
    const float away = Vector3::Dot(spot - at, right) > 0.0f ? -1.0f : 1.0f;
    const Vector3 beside = spot + right * (away * (TokenClearance + 0.3f));
    if (Flat(at, beside) > Arrived) return Towards(at, beside);
  }
  return Towards(at, point);
}

const PickupSystem::NumberPickup* PlayerBot::TokenOnTheWay(Vector3 from, Vector3 to) const {
  const PickupSystem::NumberPickup* first = nullptr;
  float firstDistance = std::numeric_limits<float>::infinity();
  const Vector3 way = Vector3(to.x - from.x, 0.0f, to.z - from.z);
  const float length = way.Magnitude();
  if (length < 1e-4f) return nullptr;
  ForEachToken([&](PickupSystem::NumberPickup& token) {
    if (!Mine(token) || !token.IsActive()) return;
    const Vector3 spot = token.GetTransform().Position();
    if (Flat(spot, to) < TokenClearance) return;
    const float onWay =
        std::clamp(Vector3::Dot(Vector3(spot.x - from.x, 0.0f, spot.z - from.z), way) / length, 0.0f, length);
    const Vector3 nearest = from + way * (onWay / length);
    if (Flat(nearest, spot) >= TokenClearance || onWay >= firstDistance) return;
    firstDistance = onWay;
    first = &token;
  });
  return first;
}

Vector3 PlayerBot::TowardNumber(Vector3 at, int result) {
  const std::optional<NumberPlan::Way> way = WayTo(result);
  if (!way) return Vector3::Zero();
  if (auto* token = NearestToken(at, &way->first, false)) return Toward(at, token->GetTransform().Position(), nullptr);
  if (auto* token = NearestToken(at, &way->first, true)) {
    const Vector3 spot = token->GetTransform().Position();
    return Flat(at, spot) > Arrived ? Toward(at, spot, nullptr) : Vector3::Zero();
  }
  return Vector3::Zero();
}

BridgeSystem::Bridge* PlayerBot::CheapestBridge(LevelSystem::Stage& stage) const {
  int lowest = std::numeric_limits<int>::max();
  int equals = 0;
  for (const auto& bridge : stage.allBridges) {
    if (!bridge || bridge->LastStep() == nullptr) continue;
    const int price = Ahead(*bridge, -std::numeric_limits<float>::infinity()).total;
    if (price < lowest) {
      lowest = price;
      equals = 0;
    }
    equals += price == lowest ? 1 : 0;
  }
  // Among bridges of one price, the one this stage's draw picked, so the choice holds while the prices do.
  int pick = equals > 0 ? _bridgeDraw % equals : 0;
  for (const auto& bridge : stage.allBridges) {
    if (!bridge || bridge->LastStep() == nullptr ||
        Ahead(*bridge, -std::numeric_limits<float>::infinity()).total != lowest) {
      continue;
    }
    if (pick-- == 0) return bridge.Get();
  }
  return nullptr;
}

PlayerBot::StepsAhead PlayerBot::Ahead(const BridgeSystem::Bridge& bridge, float along) const {
  const Engine::Transform& place = bridge.GetTransform();
  const Vector3 forward = Core::FlatUnitOrZero(place.Forward());
  StepsAhead ahead;
  bool first = true;
  for (const auto& step : bridge.allSteps) {
    if (!step || PlayerHolds(*step)) continue;
    const float stepAlong = Vector3::Dot(step->GetTransform().Position() - place.Position(), forward);
    if (stepAlong <= along) continue;
    ahead.total += step->Cost();
    if (first) {
      ahead.next = step->Cost();
      ahead.nextAlong = stepAlong;
      first = false;
    }
  }
  return ahead;
}

bool PlayerBot::PlayerHolds(const BridgeSystem::BridgeStep& step) {
  return !step.IsLocked() && step.TeamType() == Core::TeamType::Player;
}

int PlayerBot::PriceToSetOff(const BridgeSystem::Bridge& bridge, const StepsAhead& ahead, Vector3 at) const {
  if (_skill.plansWholeBridge) return ahead.total;
  int seen = 0;
  for (const auto& step : bridge.allSteps) {
    if (!step || PlayerHolds(*step)) continue;
    if (InSight(at, step->GetTransform().Position())) seen += step->Cost();
  }
  return std::max(seen, ahead.next);
}

EquationSystem::EquationGate* PlayerBot::GateToTake() {
  EquationSystem::EquationGate* best = nullptr;
  int fewest = MostTokensForAGate + 1;
  float nearest = std::numeric_limits<float>::infinity();
  const Vector3 at = _motor->GetTransform().Position();
  for (const auto& gate : _gates) {
    if (!gate || gate == _passedGate || !gate->Object().ActiveInHierarchy()) continue;
    if (gate->text && !_skill.Reads(gate->text->text)) continue;
    const GateShape shape = ShapeOf(*gate);
    // Only a gate of this stage that leads out of it onto ground is a way on.
    const Vector3 beyond = shape.centre + shape.forward * (shape.halfAlong + 1.5f);
    if (!InStage(shape.centre, shape.halfAlong + 1.0f) || InStage(beyond, 0.0f) || !GroundAt(beyond)) continue;
    int tokens = 0;
    if (_number->CurrentNumber() != gate->result) {
      // Waiting for a token to come back is slower than most bridges.
      const std::optional<NumberPlan::Way> way = WayTo(gate->result);
      if (!way || NearestToken(at, &way->first, false) == nullptr) continue;
      tokens = way->tokens;
    }
    const float distance = Flat(at, shape.centre);
    if (tokens < fewest || (tokens == fewest && distance < nearest)) {
      fewest = tokens;
      nearest = distance;
      best = gate.Get();
    }
  }
  return best;
}

std::optional<NumberPlan::Way> PlayerBot::WayTo(int result) {
  const Vector3 at = _motor->GetTransform().Position();
  _plan.Clear();
  ForEachToken([&](PickupSystem::NumberPickup& token) {
    if (Mine(token) && (token.IsActive() || token.PickUpEnabled()) && InSight(at, token.GetTransform().Position())) {
      _plan.Offer(token.Number());
    }
  });
  return _plan.WayTo(_number->CurrentNumber(), result);
}

template <class Visit>
void PlayerBot::ForEachToken(Visit&& visit) const {
  if (_stage && _stage->PickupArea() != nullptr) {
    for (const auto& token : _stage->PickupArea()->pickups) {
      if (token) visit(*token);
    }
  }
  for (const auto& token : _looseTokens) {
    if (token && InStage(token->GetTransform().Position(), 0.0f)) visit(*token);
  }
}

bool PlayerBot::Mine(const PickupSystem::NumberPickup& token) const {
  return token.Object().ActiveInHierarchy() && token.MainTeamData() != nullptr && token.CanPick(*_number);
}

bool PlayerBot::InSight(Vector3 at, Vector3 point) const { return Flat(at, point) <= _skill.sightMetres; }

PickupSystem::NumberPickup* PlayerBot::NearestToken(Vector3 at, const int* value, bool waiting,
                                                    bool lookingRound) const {
  PickupSystem::NumberPickup* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::infinity();
  ForEachToken([&](PickupSystem::NumberPickup& token) {
    if (!Mine(token)) return;
    if (waiting ? (token.IsActive() || !token.PickUpEnabled()) : !token.IsActive()) return;
    if (value != nullptr ? token.Number() != *value : token.Number() <= 0) return;
    const float distance = Flat(at, token.GetTransform().Position());
    if (!lookingRound && distance > _skill.sightMetres) return;
    if (distance < nearestDistance) {
      nearestDistance = distance;
      nearest = &token;
    }
  });
  return nearest;
}

bool PlayerBot::InStage(Vector3 point, float margin) const {
  if (!_stage) return true;
  const auto* volume = _stage->Get<Engine::BoxCollider>();
  if (volume == nullptr) return true;
  const Vector3 centre = _stage->GetTransform().TransformPoint(volume->center);
  const Vector3 scale = _stage->GetTransform().LossyScale();
  return std::abs(point.x - centre.x) <= volume->size.x * scale.x / 2.0f + margin &&
         std::abs(point.z - centre.z) <= volume->size.z * scale.z / 2.0f + margin;
}

bool PlayerBot::GroundAt(Vector3 point) const {
  // What the player's motor counts as ground, just under its feet's level: elsewhere it would soon count as
  // falling for good.
  return _world->Physics().CheckSphere({point.x, _motor->GetTransform().Position().y - 0.3f, point.z}, 0.25f,
                                       _motor->groundLayer, Engine::QueryTriggers::Ignore);
}

PlayerBot::GateShape PlayerBot::ShapeOf(const EquationSystem::EquationGate& gate) {
  const Engine::Transform& place = gate.GetTransform();
  GateShape shape;
  shape.forward = Core::FlatUnitOrZero(place.Forward());
  shape.centre = place.Position();
  if (const auto* volume = gate.Get<Engine::BoxCollider>()) {
    const Vector3 scale = place.LossyScale();
    shape.centre = place.TransformPoint(volume->center);
    shape.halfAcross = volume->size.x * scale.x / 2.0f;
    shape.halfAlong = volume->size.z * scale.z / 2.0f;
  }
  return shape;
}

const EquationSystem::EquationGate* PlayerBot::GateOnTheWay(Vector3 from, Vector3 to,
                                                            const EquationSystem::EquationGate* allowed) const {
  const EquationSystem::EquationGate* first = nullptr;
  float firstDistance = std::numeric_limits<float>::infinity();
  for (const auto& gate : _gates) {
    // Open or closed, a gate judges whoever touches its volume.
    if (!gate || gate.Get() == allowed || !gate->Object().ActiveInHierarchy()) continue;
    const GateShape shape = ShapeOf(*gate);
    if (!SegmentMeetsBox(from, to, shape.centre, shape.forward, shape.halfAcross + GateClearance,
                         shape.halfAlong + GateClearance)) {
      continue;
    }
    const float distance = Flat(from, shape.centre);
    if (distance < firstDistance) {
      firstDistance = distance;
      first = gate.Get();
    }
  }
  return first;
}

}  // namespace Ravlin::Player
