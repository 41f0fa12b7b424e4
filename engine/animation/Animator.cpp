/*
 * Keeps a model's named parameters, its pending triggers and its current state. Triggers set
 * during a frame only collect in a list; OnAfterFrame turns them into state changes in the order
 * they were set and then empties the list, while OnFrame adds to the time spent in the state. Each
 * change of state goes through Enter, which restarts that clock.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"

namespace Engine {

namespace {

template <class Parameters>
auto Find(Parameters& parameters, std::string_view name) {
  return std::find_if(parameters.begin(), parameters.end(), [name](const auto& item) { return item.first == name; });
}

template <class Value>
Value Lookup(const std::vector<std::pair<std::string, Value>>& parameters, std::string_view name) {
  auto found = Find(parameters, name);
  return found != parameters.end() ? found->second : Value{};
}

/// The parameter's value, added at its resting value when the model does not have it yet.
template <class Value>
Value& Slot(std::vector<std::pair<std::string, Value>>& parameters, std::string_view name) {
  auto found = Find(parameters, name);
  if (found != parameters.end()) return found->second;
  // Adding can move the list's elements, so a returned reference holds only until the next new
  // parameter of the same type; the callers here use it at once.
  return parameters.emplace_back(std::string(name), Value{}).second;
}

}  // namespace

float Animator::GetFloat(std::string_view name) const { return Lookup(_floats, name); }

bool Animator::GetBool(std::string_view name) const { return Lookup(_bools, name); }

void Animator::SetFloat(std::string_view name, float value) { Slot(_floats, name) = value; }

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
  // Written as a negation so that a NaN damp time also sets the value directly.
  if (!(dampTime > 0.0f)) {
    SetFloat(name, value);
    return;
  }
  float& current = Slot(_floats, name);
  // The exponential makes the result independent of the frame rate. From 0 towards 10 with a damp
  // time of 0.1 s, one step of 0.1 s gives 6.32; two steps of 0.05 s give 3.93, then 6.32 as well.
  const float share = 1.0f - std::exp(-std::max(deltaTime, 0.0f) / dampTime);
  current += (value - current) * share;
}

void Animator::SetBool(std::string_view name, bool value) { Slot(_bools, name) = value; }

void Animator::SetTrigger(std::string_view name) {
  if (!IsTriggerSet(name)) _triggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) { std::erase(_triggers, name); }

bool Animator::IsTriggerSet(std::string_view name) const {
  return std::find(_triggers.begin(), _triggers.end(), name) != _triggers.end();
}

void Animator::Play(std::string_view state) {
  if (!states.empty() && std::find(states.begin(), states.end(), state) == states.end()) {
    std::string known;
    for (const std::string& name : states) known += (known.empty() ? "" : ", ") + name;
    World().Log().Error("Animator on " + Object().Name() + ": no state \"" + std::string(state) +
                        "\"; expected one of " + known);
    return;
  }
  Enter(state);
}

void Animator::Rewind() {
  // A parameter at 0 or false reads as an unknown one does.
  for (auto& [name, value] : _floats) value = 0.0f;
  for (auto& [name, value] : _bools) value = false;
  _triggers.clear();
  Enter(states.empty() ? std::string_view() : std::string_view(states.front()));
}

void Animator::OnCreate() {
  if (_state.empty() && !states.empty()) Enter(states.front());
  // Room for every trigger its transitions know, set in one frame, so a first trigger mid-game allocates nothing.
  _triggers.reserve(transitions.size());
}

void Animator::OnFrame() { _stateTime += World().Time().DeltaTime(); }

void Animator::OnAfterFrame() {
  // Each trigger is matched against the state the previous one led to, so two can chain within a
  // frame. A trigger that fits no transition by then is dropped.
  for (const std::string& trigger : _triggers) {
    auto transition = std::find_if(transitions.begin(), transitions.end(), [&](const AnimatorTransition& item) {
      return item.trigger == trigger && (item.from.empty() || item.from == _state);
    });
    if (transition != transitions.end()) Play(transition->to);
  }
  _triggers.clear();
}

void Animator::Enter(std::string_view state) {
  _state = state;
  _stateTime = 0.0f;
}

}  // namespace Engine
