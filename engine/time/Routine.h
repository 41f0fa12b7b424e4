#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/time/Coroutine.h"
#include "engine/time/RoutineHandle.h"
#include "engine/time/RoutineMemory.h"

namespace Engine {

class Component;
class Routines;

struct RoutineState;

/// A timed routine: a coroutine started on a component with `StartRoutine`, which awaits game-time or
/// real-time seconds, the next frame, a condition or another routine. `co_await`ing a `Routine` runs it as a
/// nested step of the awaiting routine (stopping the outer one stops it too).
class Routine {
public:
  struct promise_type;
  using Handle = Coro::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    Coro::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;
    Coro::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    Coro::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    static void* operator new(std::size_t size) { return RoutineMemory::Take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { RoutineMemory::Give(frame, size); }
  };

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  /// Hands the coroutine frame over to the scheduler.
  Handle Release() { return std::exchange(_handle, {}); }

  struct NestedAwaiter {
    Handle child;
    ~NestedAwaiter() {
      if (child) child.destroy();
    }
    bool await_ready() const noexcept { return !child || child.done(); }
    Coro::coroutine_handle<> await_suspend(Handle parent) noexcept {
      // A routine stopped while it ran ends here: the nested step never starts.
      if (!IsRunning(parent)) return Coro::noop_coroutine();
      child.promise().state = parent.promise().state;
      child.promise().continuation = parent;
      return child;
    }
    void await_resume() {
      if (child && child.promise().error) std::rethrow_exception(child.promise().error);
    }
  };
  NestedAwaiter operator co_await() && { return NestedAwaiter{Release()}; }

  /// Whether the routine this coroutine runs in has not been stopped.
  static bool IsRunning(Handle handle) noexcept;

private:
  explicit Routine(Handle handle) : _handle(handle) {}
  void Reset() {
    if (_handle) _handle.destroy();
    _handle = {};
  }

  Handle _handle;
};

/// What a suspended routine waits for; the scheduler resumes it once that is met.
enum class RoutineWait { None, NextFrame, GameTime, RealTime, Routine, Condition };

/// The scheduler's record of one started routine.
struct RoutineState {
  Routines* scheduler = nullptr;
  Component* owner = nullptr;
  Routine::Handle root;            // owns the outermost coroutine frame
  Coro::coroutine_handle<> resume;  // the innermost suspended coroutine
  RoutineWait wait = RoutineWait::None;
  double until = 0.0;
  std::uint64_t sinceFrame = 0;
  std::shared_ptr<RoutineState> awaited;
  std::function<bool()> condition;
  bool running = true;
  bool executing = false;
};

namespace Detail {
/// Parks the awaiting routine with the given wait filled in by `set`.
template <class Set>
struct ParkAwaiter {
  Set set;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle waiting) {
    RoutineState& state = *waiting.promise().state;
    state.resume = waiting;
    set(state);
  }
  void await_resume() const noexcept {}
};
void ParkOnTime(RoutineState& state, RoutineWait wait, double seconds);
}  // namespace Detail

/// Waits `seconds` of game time (stands still while the time scale is 0).
inline auto WaitSeconds(double seconds) {
  auto set = [seconds](RoutineState& state) { Detail::ParkOnTime(state, RoutineWait::GameTime, seconds); };
  return Detail::ParkAwaiter<decltype(set)>{set};
}
/// Waits `seconds` of real time (runs on while the game is paused).
inline auto WaitRealSeconds(double seconds) {
  auto set = [seconds](RoutineState& state) { Detail::ParkOnTime(state, RoutineWait::RealTime, seconds); };
  return Detail::ParkAwaiter<decltype(set)>{set};
}
/// Waits until the routines of the next frame run.
inline auto NextFrame() {
  auto set = [](RoutineState& state) { Detail::ParkOnTime(state, RoutineWait::NextFrame, 0.0); };
  return Detail::ParkAwaiter<decltype(set)>{set};
}
/// Waits until `condition` answers true; it is asked once per frame.
inline auto WaitUntil(std::function<bool()> condition) {
  auto set = [condition = std::move(condition)](RoutineState& state) mutable {
    Detail::ParkOnTime(state, RoutineWait::Condition, 0.0);
    state.condition = std::move(condition);
  };
  return Detail::ParkAwaiter<decltype(set)>{std::move(set)};
}

/// Awaiting a handle waits until that routine has ended (finished, failed or stopped).
inline auto operator co_await(const RoutineHandle& other) {
  struct Awaiter {
    std::shared_ptr<RoutineState> awaited;
    // Always a suspension point, so a routine stopped while it ran ends here even when `other` has ended.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle waiting) {
      const bool ended = !awaited || !awaited->running;
      if (ended && Routine::IsRunning(waiting)) return false;
      RoutineState& state = *waiting.promise().state;
      state.resume = waiting;
      Detail::ParkOnTime(state, RoutineWait::Routine, 0.0);
      state.awaited = awaited;
      return true;
    }
    void await_resume() const noexcept {}
  };
  return Awaiter{other.State()};
}

}  // namespace Engine
