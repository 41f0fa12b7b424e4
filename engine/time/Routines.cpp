/*
 * Steps coroutines through their waits. Start resumes a routine up to its first wait, where an
 * awaiter records in the RoutineState what it waits for and which coroutine to resume. Update
 * checks these records once per call and resumes those that are due. However a routine ends, End
 * marks the record as not running and frees its frames, unless the routine is executing; then
 * Resume frees them once it suspends.
 */
#include "engine/time/Routines.h"

#include <algorithm>
#include <exception>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Engine {

bool RoutineHandle::IsRunning() const { return _state != nullptr && _state->running; }

// The state is null until Start or an awaiting parent sets it, and such a coroutine counts as not
// running.
bool Routine::IsRunning(Handle handle) noexcept {
  const RoutineState* state = handle.promise().state;
  return state != nullptr && state->running;
}

Coro::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  // A nested routine hands control back to the routine that awaited it; the outermost one just stops.
  if (auto continuation = finished.promise().continuation) return continuation;
  return Coro::noop_coroutine();
}

// `until` matters only for the two timed waits: 0.5 seconds parked at game time 2.0 gives 2.5.
void Detail::ParkOnTime(RoutineState& state, RoutineWait wait, double seconds) {
  const Time& time = state.scheduler->GetTime();
  state.wait = wait;
  state.sinceFrame = time.FrameCount();
  state.until = (wait == RoutineWait::RealTime ? time.RealTime() : time.GameTime()) + seconds;
}

Routines::Routines(const Time& time, Log& log) : _time(&time), _log(&log) {
  // 256 bytes reach four size classes (64, 128, 192 and 256), so the thread holds at least 32 free
  // blocks of each.
  RoutineMemory::Reserve(ReadyBlocks, ReadyBlockBytes);
  _routines.reserve(ReadyBlocks);
}

void Routines::Clear() {
  for (auto& state : _routines) {
    state->executing = false;
    End(*state);
  }
  _routines.clear();
}

RoutineHandle Routines::Start(Component* owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  auto state = std::allocate_shared<RoutineState>(RoutineMemory::Allocator<RoutineState>());
  state->scheduler = this;
  state->owner = owner;
  state->root = handle;
  state->resume = handle;
  handle.promise().state = state.get();
  if (owner != nullptr) ComponentInternals::RoutineStarted(*owner);
  // Listed before it first runs, so routines it starts itself come after it in the update order.
  _routines.push_back(state);
  Resume(state);
  return RoutineHandle(state);
}

void Routines::Stop(const RoutineHandle& routine) {
  if (routine.State() != nullptr) End(*routine.State());
}

void Routines::StopAll(Component& owner) {
  // End leaves the record in the list, so the index stays valid while walking.
  for (std::size_t i = 0; i < _routines.size() && ComponentInternals::RoutineCount(owner) > 0; ++i) {
    if (_routines[i]->owner == &owner) End(*_routines[i]);
  }
}

std::size_t Routines::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(_routines.begin(), _routines.end(), [](const auto& state) { return state->running; }));
}

void Routines::Update() {
  // Routines started during this walk run to their first wait at once and are looked at next frame.
  const std::size_t count = _routines.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<RoutineState>& state = _routines[i];
    // Passes a copy because the resumed code may call Start, which can reallocate `_routines` and
    // leave `state` dangling.
    if (state->running && IsDue(*state)) Resume(std::shared_ptr<RoutineState>(state));
  }
  std::erase_if(_routines, [](const auto& state) { return !state->running && !state->executing; });
}

bool Routines::IsDue(RoutineState& state) {
  const bool laterFrame = _time->FrameCount() > state.sinceFrame;
  switch (state.wait) {
    case RoutineWait::None:
      return true;
    case RoutineWait::NextFrame:
      return laterFrame;
    case RoutineWait::GameTime:
      return laterFrame && _time->GameTime() >= state.until;
    case RoutineWait::RealTime:
      return laterFrame && _time->RealTime() >= state.until;
    // Needs no later frame: a waiter listed after the awaited routine resumes in the same Update,
    // one listed before it in the next.
    case RoutineWait::Routine:
      return state.awaited == nullptr || !state.awaited->running;
    case RoutineWait::Condition:
      if (!laterFrame) return false;
      try {
        return !state.condition || state.condition();
      } catch (const std::exception& error) {
        // Logged before End, which clears the owner.
        _log->Error(Log::ExceptionLine("routine condition", state.owner, error.what()));
        End(state);
        return false;
      }
  }
  return false;
}

void Routines::Resume(const std::shared_ptr<RoutineState>& state) {
  // The old wait is cleared first, since the coroutine writes its next one into the same fields
  // before resume() returns.
  state->wait = RoutineWait::None;
  state->awaited.reset();
  state->condition = nullptr;
  state->executing = true;
  state->resume.resume();
  state->executing = false;
  if (!state->running) {
    DestroyFrame(*state);
    return;
  }
  if (state->root.done()) {
    if (auto error = state->root.promise().error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& exception) {
        _log->Error(Log::ExceptionLine("routine", state->owner, exception.what()));
      } catch (...) {
        _log->Error(Log::ExceptionLine("routine", state->owner, "unknown exception"));
      }
    }
    End(*state);
  }
}

void Routines::End(RoutineState& state) {
  if (!state.running) return;
  state.running = false;
  if (state.owner != nullptr) ComponentInternals::RoutineEnded(*state.owner);
  state.owner = nullptr;
  DestroyFrame(state);
}

// Destroying the root is enough: each nested frame belongs to a NestedAwaiter inside its parent's
// frame, whose destructor destroys it.
void Routines::DestroyFrame(RoutineState& state) {
  // A routine that stops itself keeps its frame until it has suspended.
  if (state.executing || !state.root) return;
  state.root.destroy();
  state.root = {};
  state.resume = {};
}

}  // namespace Engine
