#pragma once

#include <memory>

namespace Engine {

struct RoutineState;

/// Names one started routine: to stop it, ask whether it still runs, or await it from another routine.
class RoutineHandle {
public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}

  /// False once the routine finished, failed or was stopped (and for an empty handle).
  bool IsRunning() const;
  const std::shared_ptr<RoutineState>& State() const { return _state; }

private:
  std::shared_ptr<RoutineState> _state;
};

}  // namespace Engine
