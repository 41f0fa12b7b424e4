#include "game/player/PlayerBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/world/World.h"
#include "framework/core/GameManager.h"
#include "game/core/Directions.h"
#include "game/core/LevelManager.h"
#include "game/level/Bridge.h"
#include "game/level/BridgeStep.h"
#include "game/level/EquationGate.h"
#include "game/level/Goal.h"
#include "game/level/Level.h"
#include "game/level/NumberPickup.h"
#include "game/level/NumberPickupIdle.h"
#include "game/level/PickupArea.h"
#include "game/level/Stage.h"
#include "game/numbers/TeamData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInputs.h"
#include "game/player/PlayerNumber.h"

namespace Ravlin::Player {

namespace {

using Engine::Vector3;
using Velkor::GameLoopSystem::GameLoopState;

/// How close counts as there, on the ground.
constexpr float Arrived = 0.4f;
/// How far ahead on a bridge's middle line the player aims, which keeps it on the middle.
constexpr float AimAhead = 2.0f;
/// A step this close ahead that the player cannot pay sends it back.
constexpr float TurnBackBefore = 2.0f;
/// The point beyond a bridge's last step that leads off it, as far as rivals aim.
constexpr float BeyondLastStep = 2.5f;
/// How far before and beyond a gate the player lines up to walk through it.
constexpr float GateApproach = 2.5f;
/// How far from a gate's volume a path keeps, so that it is not judged on the way past.
constexpr float GateClearance = 1.0f;
/// How far from a blocking gate another gate counts as beside it.
constexpr float GatesBeside = 15.0f;

float Flat(Vector3 a, Vector3 b) { return Vector3(b.x - a.x, 0.0f, b.z - a.z).Magnitude(); }

Vector3 Towards(Vector3 from, Vector3 to) { return Core::FlatUnitOrZero(to - from); }

/// Whether the ground segment from `a` to `b` passes through the rectangle of half extents `half` (x across, z
/// along `forward`) around `centre`: the slab test in the rectangle's own axes.
bool SegmentMeetsBox(Vector3 a, Vector3 b, Vector3 centre, Vector3 forward, Engine::Vector2 half) {
  const Vector3 right{forward.z, 0.0f, -forward.x};
  const float start[2] = {Vector3::Dot(a - centre, right), Vector3::Dot(a - centre, forward)};
  const float end[2] = {Vector3::Dot(b - centre, right), Vector3::Dot(b - centre, forward)};
  const float limit[2] = {half.x, half.y};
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

template <class T>
void FindAll(Engine::World& world, std::vector<Engine::Ref<T>>& found) {
  found.clear();
  for (const auto& scene : world.Scenes()) {
    if (!scene->IsLoaded()) continue;
    for (const auto& root : scene->Roots()) {
      for (T* component : root->GetAllInChildren<T>(true)) found.emplace_back(component);
    }
  }
}

template <class T>
T* FindFirst(Engine::World& world) {
  for (const auto& scene : world.Scenes()) {
    if (!scene->IsLoaded()) continue;
    for (const auto& root : scene->Roots()) {
      if (T* component = root->GetInChildren<T>(true)) return component;
    }
  }
  return nullptr;
}

}  // namespace

PlayerBot::PlayerBot(std::uint64_t seed) : _random(seed) {
  // A person takes a moment to put a thumb on the screen.
  _startAfter = static_cast<double>(_random.Range(0.3f, 1.0f));
}

void PlayerBot::Drive(Engine::World& world) {
  auto* game = Velkor::GameLoopSystem::GameManager::Instance();
  const bool decided = game != nullptr && (game->CurrentGameLoopState().Value() == GameLoopState::Win ||
                                           game->CurrentGameLoopState().Value() == GameLoopState::Lose);
  if (decided || !See(world)) {
    _stick.LetGo(world);
    return;
  }
  if (world.Time().RealTime() < _startAfter) return;
  _stick.Push(world, *_joystick, _camera->GetTransform(), Decide());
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
  _level = FindFirst<LevelSystem::Level>(world);
  _goal = FindFirst<LevelSystem::Goal>(world);
  FindAll(world, _gates);
  FindAll(world, _looseTokens);
  _plan = NumberPlan(_number->clampNumbers.x, _number->clampNumbers.y);
  _phase = Phase::Collect;
  _stage = nullptr;
  _through = nullptr;
  return _joystick && _camera && _level;
}

Vector3 PlayerBot::Decide() {
  const Vector3 at = _motor->GetTransform().Position();
  if (_through) return ThroughGate(at);
  LevelSystem::Stage* stage = _level->CurrentStage();
  if (stage != _stage.Get()) {
    _stage = stage;
    _bridge = nullptr;
    _phase = Phase::Collect;
  }
  switch (_phase) {
    case Phase::Collect:
      return Collect(at);
    case Phase::ToBridge: {
      if (!_bridge) {
        _phase = Phase::Collect;
        return Vector3::Zero();
      }
      const Engine::Transform& bridge = _bridge->GetTransform();
      const Vector3 foot = bridge.Position() - bridge.Forward();
      if (Flat(at, foot) > Arrived) return Toward(at, foot);
      _phase = Phase::Climb;
      return Climb(at, true);
    }
    case Phase::Climb:
      return Climb(at, true);
    case Phase::Back:
      return Climb(at, false);
    case Phase::ToGoal:
      return _goal ? Toward(at, _goal->GetTransform().Position()) : Vector3::Zero();
  }
  return Vector3::Zero();
}

Vector3 PlayerBot::Collect(Vector3 at) {
  if (!_stage) {
    _phase = Phase::ToGoal;
    return Vector3::Zero();
  }
  _bridge = CheapestBridge(*_stage);
  if (!_bridge) {
    _phase = Phase::ToGoal;
    return Vector3::Zero();
  }
  const int number = _number->CurrentNumber();
  const StepsAhead ahead = Ahead(*_bridge, -std::numeric_limits<float>::infinity());
  if (number >= ahead.total || number >= _number->clampNumbers.y) {
    _phase = Phase::ToBridge;
    return Vector3::Zero();
  }
  if (auto* token = NearestToken(at, nullptr, false)) return Toward(at, token->GetTransform().Position());
  // Nothing to take now: climb as far as the number pays, or wait where a token comes back.
  if (number >= ahead.next) {
    _phase = Phase::ToBridge;
    return Vector3::Zero();
  }
  if (auto* token = NearestToken(at, nullptr, true)) {
    const Vector3 spot = token->GetTransform().Position();
    return Flat(at, spot) > Arrived ? Toward(at, spot) : Vector3::Zero();
  }
  return Vector3::Zero();
}

Vector3 PlayerBot::Climb(Vector3 at, bool up) {
  if (!_bridge || !_bridge->LastStep()) {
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
    const bool lastStage = _level->stages.empty() || _level->stages.back().Get() == _stage.Get();
    // Beyond the end without a new stage: the bridge led out of the last stage, or nowhere known.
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

Vector3 PlayerBot::Toward(Vector3 at, Vector3 point) {
  EquationSystem::EquationGate* blocking = GateOnTheWay(at, point);
  if (blocking == nullptr) return Towards(at, point);
  EquationSystem::EquationGate* gate = GateToTake(*blocking);
  if (gate == nullptr) return Vector3::Zero();
  const int number = _number->CurrentNumber();
  if (number == gate->result) {
    const Engine::Transform& place = gate->GetTransform();
    const Vector3 normal = Core::FlatUnitOrZero(place.Forward());
    const float side = Vector3::Dot(at - place.Position(), normal) >= 0.0f ? 1.0f : -1.0f;
    _through = gate;
    _throughFrom = place.Position() + normal * (side * GateApproach);
    _throughTo = place.Position() - normal * (side * GateApproach);
    _throughStarted = false;
    return ThroughGate(at);
  }
  // Not yet the gate's number: the next token on the shortest way to it, shown or coming back.
  CanReach(gate->result);
  if (auto* token = NearestToken(at, &_wantedValue, false)) return Towards(at, token->GetTransform().Position());
  if (auto* token = NearestToken(at, &_wantedValue, true)) {
    const Vector3 spot = token->GetTransform().Position();
    return Flat(at, spot) > Arrived ? Towards(at, spot) : Vector3::Zero();
  }
  return Vector3::Zero();
}

Vector3 PlayerBot::ThroughGate(Vector3 at) {
  // A trip or a token on the way changed the number: the gate would refuse it, so think again.
  if (!_through || _number->CurrentNumber() != _through->result) {
    _through = nullptr;
    return Vector3::Zero();
  }
  if (!_throughStarted && Flat(at, _throughFrom) <= Arrived) _throughStarted = true;
  // A knock-back throws the player off the line: line up again.
  if (_throughStarted && Flat(at, _throughTo) > Flat(_throughFrom, _throughTo) + 1.0f) _throughStarted = false;
  if (!_throughStarted) return Towards(at, _throughFrom);
  if (Flat(at, _throughTo) <= Arrived) {
    _through = nullptr;
    return Vector3::Zero();
  }
  return Towards(at, _throughTo);
}

BridgeSystem::Bridge* PlayerBot::CheapestBridge(LevelSystem::Stage& stage) const {
  BridgeSystem::Bridge* cheapest = nullptr;
  int lowest = std::numeric_limits<int>::max();
  for (const auto& bridge : stage.allBridges) {
    if (!bridge || !bridge->LastStep()) continue;
    const int price = Ahead(*bridge, -std::numeric_limits<float>::infinity()).total;
    if (price < lowest) {
      lowest = price;
      cheapest = bridge.Get();
    }
  }
  return cheapest;
}

PlayerBot::StepsAhead PlayerBot::Ahead(const BridgeSystem::Bridge& bridge, float along) const {
  const Engine::Transform& place = bridge.GetTransform();
  const Vector3 forward = Core::FlatUnitOrZero(place.Forward());
  StepsAhead ahead;
  bool first = true;
  for (const auto& step : bridge.allSteps) {
    if (!step || (!step->IsLocked() && step->TeamType() == Core::TeamType::Player)) continue;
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

template <class Visit>
void PlayerBot::ForEachToken(Visit&& visit) const {
  if (_stage && _stage->PickupArea() != nullptr) {
    for (const auto& token : _stage->PickupArea()->pickups) {
      if (token) visit(*token);
    }
  }
  for (const auto& token : _looseTokens) {
    if (token && InStage(token->GetTransform().Position())) visit(*token);
  }
}

bool PlayerBot::Mine(const PickupSystem::NumberPickup& token) const {
  return token.Object().ActiveInHierarchy() && token.MainTeamData() != nullptr && token.CanPick(*_number);
}

PickupSystem::NumberPickup* PlayerBot::NearestToken(Vector3 at, const int* value, bool waiting) const {
  PickupSystem::NumberPickup* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::infinity();
  ForEachToken([&](PickupSystem::NumberPickup& token) {
    if (!Mine(token)) return;
    if (waiting ? (token.IsActive() || !token.PickUpEnabled()) : !token.IsActive()) return;
    if (value != nullptr ? token.Number() != *value : token.Number() <= 0) return;
    const float distance = Flat(at, token.GetTransform().Position());
    if (distance < nearestDistance) {
      nearestDistance = distance;
      nearest = &token;
    }
  });
  return nearest;
}

bool PlayerBot::InStage(Vector3 point) const {
  if (!_stage) return true;
  const auto* volume = _stage->Get<Engine::BoxCollider>();
  if (volume == nullptr) return true;
  const Vector3 centre = _stage->GetTransform().Position() + volume->center;
  return std::abs(point.x - centre.x) <= volume->size.x / 2.0f && std::abs(point.z - centre.z) <= volume->size.z / 2.0f;
}

EquationSystem::EquationGate* PlayerBot::GateOnTheWay(Vector3 from, Vector3 to) const {
  EquationSystem::EquationGate* first = nullptr;
  float firstDistance = std::numeric_limits<float>::infinity();
  for (const auto& gate : _gates) {
    if (!gate || !gate->block || !gate->block->ActiveInHierarchy()) continue;
    // The gate judges whoever touches its volume: keep a body's width and a little more away from it.
    const auto* volume = gate->Get<Engine::BoxCollider>();
    const Engine::Transform& place = gate->GetTransform();
    const Vector3 scale = place.LossyScale();
    const Engine::Vector2 half = volume != nullptr
                                     ? Engine::Vector2{volume->size.x * scale.x, volume->size.z * scale.z} * 0.5f
                                     : Engine::Vector2{1.5f, 1.5f};
    const Vector3 centre = volume != nullptr ? place.TransformPoint(volume->center) : place.Position();
    if (!SegmentMeetsBox(from, to, centre, Core::FlatUnitOrZero(place.Forward()),
                         half + Engine::Vector2{GateClearance, GateClearance})) {
      continue;
    }
    const float distance = Flat(from, place.Position());
    if (distance < firstDistance) {
      firstDistance = distance;
      first = gate.Get();
    }
  }
  return first;
}

bool PlayerBot::CanReach(int result) {
  const int number = _number->CurrentNumber();
  if (number == result) return true;
  _plan.Clear();
  ForEachToken([&](PickupSystem::NumberPickup& token) {
    if (Mine(token) && (token.IsActive() || token.PickUpEnabled())) _plan.Offer(token.Number());
  });
  const std::optional<int> value = _plan.FirstValue(number, result);
  if (value) _wantedValue = *value;
  return value.has_value();
}

EquationSystem::EquationGate* PlayerBot::GateToTake(EquationSystem::EquationGate& blocking) {
  if (CanReach(blocking.result)) return &blocking;
  EquationSystem::EquationGate* beside = nullptr;
  float nearest = GatesBeside;
  for (const auto& gate : _gates) {
    if (!gate || gate.Get() == &blocking) continue;
    const float distance = Flat(gate->GetTransform().Position(), blocking.GetTransform().Position());
    if (distance < nearest && CanReach(gate->result)) {
      nearest = distance;
      beside = gate.Get();
    }
  }
  if (beside != nullptr) CanReach(beside->result);
  return beside;
}

}  // namespace Ravlin::Player
