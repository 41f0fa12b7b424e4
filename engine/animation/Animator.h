#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

/// A change of state that a trigger causes: from `from` (empty: from any state) to `to`.
struct AnimatorTransition {
  std::string trigger;
  std::string from;
  std::string to;

  void Fields(FieldVisitor& v) {
    v("trigger", trigger);
    v("from", from);
    v("to", to);
  }
};

/// The animation state of a model: float and bool parameters, triggers and the current state, which the
/// renderer reads to pose the model. States and trigger transitions are designer data.
class Animator final : public Component {
public:
  /// The states the model has; the first is where it starts. Empty: any state name is accepted.
  std::vector<std::string> states;
  std::vector<AnimatorTransition> transitions;

  void Fields(FieldVisitor& v) override {
    v("states", states);
    v("transitions", transitions);
  }

  /// Unknown parameters read as 0 and false.
  float GetFloat(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  /// Moves the parameter smoothly towards `value`: after `dampTime` seconds of such calls it has covered
  /// about 63 % of the way, after three times that 95 %. A damp time of 0 or less sets it at once.
  void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
  void SetBool(std::string_view name, bool value);

  /// Sets the trigger until it is consumed: by the first matching transition at the end of the frame, or, when
  /// none matches, simply at the end of the frame.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  /// Enters the state from its start. A state not in `states` is refused with an error line.
  void Play(std::string_view state);
  /// Back where a fresh copy starts: every parameter 0 or false, no trigger set, the first state entered. The
  /// parameters keep their storage, so a reused model is re-armed without allocating.
  void Rewind();
  const std::string& CurrentState() const { return _state; }
  /// Seconds of game time since the current state was entered.
  float StateTime() const { return _stateTime; }

protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnAfterFrame() override;

private:
  /// A model has a handful of parameters, read and set every frame: a short list searched by name costs less
  /// than hashing the name each time.
  template <class Value>
  using Parameters = std::vector<std::pair<std::string, Value>>;

  void Enter(std::string_view state);

  Parameters<float> _floats;
  Parameters<bool> _bools;
  std::vector<std::string> _triggers;
  std::string _state;
  float _stateTime = 0.0f;
};

}  // namespace Engine
