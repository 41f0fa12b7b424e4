#pragma once

#include <cstdint>
#include <functional>

#include "engine/time/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSlot.h"

namespace Engine {

class Trackable;
class Tweens;

/// Names one tween of a `Tweens` service. A handle stays safe after its tween ended and the engine reused the
/// tween's record for another: it then reads inactive and every call on it does nothing. Settings are meant
/// to be chained right after the tween is made: `tweens.To(...).SetEase(Ease::OutBack).SetDelay(0.1f)`.
class Tween {
public:
  Tween() = default;

  /// True while the tween plays or waits for its delay; false once it completed or was stopped.
  bool IsActive() const;

  Tween& SetEase(Ease ease);
  /// Seconds before the tween starts to play; negative or non-finite values count as 0.
  Tween& SetDelay(float seconds);
  /// Plays `count` times (0 counts as 1); a negative count plays for ever.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  /// True: runs on real time, even while the game is paused. False (the default): on game time.
  Tween& SetUpdate(bool realTime);
  /// The identity that "stop every tween of X" compares; with `alive`, the tween ends silently (no completion)
  /// once that object is destroyed.
  Tween& SetTarget(const void* identity, Trackable* alive = nullptr);
  /// Called once when the tween begins to play, after its delay.
  Tween& OnStart(std::function<void()> callback);
  /// Called once when the tween has played to its end, or is stopped with completing.
  Tween& OnComplete(std::function<void()> callback);
  /// Sets the start value and applies it to the property at once, even while the delay runs. The type must
  /// be the tween's value type and the value a finite number; otherwise an error line and nothing changes.
  template <class T>
  Tween& From(T start);

  /// Stops the tween. Without completing, the property stays where it stands and no completion is called;
  /// with completing, it jumps to its end value and the completion is called once.
  void Kill(bool complete = false);

  friend bool operator==(const Tween&, const Tween&) = default;

protected:
  friend class Tweens;
  friend class Sequence;
  Tween(Tweens* tweens, std::uint32_t index, std::uint32_t generation)
      : _tweens(tweens), _index(index), _generation(generation) {}
  TweenSlot* Slot() const;

  Tweens* _tweens = nullptr;
  std::uint32_t _index = 0;
  std::uint32_t _generation = 0;
};

/// Awaiting a tween in a routine waits until it has ended, completed or stopped (at once when it already has).
inline auto operator co_await(Tween tween) {
  struct Awaiter {
    Tween tween;
    bool await_ready() const { return !tween.IsActive(); }
    void await_suspend(Routine::Handle waiting) {
      WaitUntil([ended = tween] { return !ended.IsActive(); }).await_suspend(waiting);
    }
    void await_resume() const noexcept {}
  };
  return Awaiter{tween};
}

}  // namespace Engine
