#pragma once

#include <memory>
#include <vector>

#include "engine/time/Routine.h"

namespace Engine {

class Component;
class Log;
class Time;

/// Runs the timed routines of one world. Routines resume once per frame, after the per-frame steps, in
/// the order they were started.
class Routines {
public:
  /// Blocks of routine memory made ready for each world (see `RoutineMemory::Reserve`): more than a level
  /// runs at once, of the sizes its routines' frames and records take.
  static constexpr std::size_t ReadyBlocks = 32;
  static constexpr std::size_t ReadyBlockBytes = 256;

  Routines(const Time& time, Log& log);
  ~Routines() { Clear(); }
  Routines(const Routines&) = delete;
  Routines& operator=(const Routines&) = delete;

  /// Starts `routine` for `owner` (may be null for engine-owned routines) and runs it to its first wait.
  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(const RoutineHandle& routine);
  void StopAll(Component& owner);
  /// Resumes every routine whose wait is over.
  void Update();
  std::size_t RunningCount() const;
  /// Ends every routine and frees its frame without resuming it.
  void Clear();

  const Time& GetTime() const { return *_time; }

private:
  bool IsDue(RoutineState& state);
  void Resume(const std::shared_ptr<RoutineState>& state);
  void End(RoutineState& state);
  void DestroyFrame(RoutineState& state);

  const Time* _time;
  Log* _log;
  std::vector<std::shared_ptr<RoutineState>> _routines;
};

}  // namespace Engine
