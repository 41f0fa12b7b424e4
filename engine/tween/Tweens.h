#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <vector>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSlot.h"
#include "engine/tween/TweenValue.h"

namespace Engine {

class Guard;
class Log;

/// The tween engine of one world, advanced once per frame after the routines. Tween records are pooled:
/// once the pool is large enough, making and running tweens allocates nothing beyond what the callbacks
/// themselves need. Every callback and property access it makes is guarded: an exception becomes an error
/// line and ends only that tween.
class Tweens {
public:
  /// Records made at creation: more than a level's look and menus play at once, so that a game's first
  /// peak of tweens finds them ready.
  static constexpr std::size_t RecordRoom = 128;

  Tweens(Log& log, Guard& guard) : _log(&log), _guard(&guard) { Grow(RecordRoom); }
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  /// Tweens the property from its value when the tween begins to play (after its delay) to `end` over
  /// `duration` seconds (0, negative or non-finite: it completes at its first update). A non-finite `end`
  /// makes no tween: an error line and an inactive handle. A property of a scene object wants a target with
  /// `alive` (see `Tween::SetTarget`), so the tween ends when the object goes.
  template <class T>
  Tween To(std::function<T()> get, std::function<void(T)> set, T end, float duration);
  /// Swings the property around its value at the start: out towards `strength` and back, `vibrato` times
  /// (at least 1), each swing smaller than the last; swings to the other side are scaled by `elasticity`
  /// (0 to 1). It ends exactly on the start value. Plays linearly unless told otherwise.
  template <PunchValue T>
  Tween Punch(std::function<T()> get, std::function<void(T)> set, T strength, float duration, int vibrato = 10,
              float elasticity = 1.0f);
  /// Moves along the path through `points` (the first is the start) at constant speed; curves get
  /// `subdivisions` pieces per segment. Plays linearly unless told otherwise. No points: an error line and an
  /// inactive handle.
  Tween Path(std::function<void(Vector3)> set, std::span<const Vector3> points, float duration,
             PathType type = PathType::Linear, int subdivisions = 5);
  /// An empty sequence; it plays from the next update on.
  Sequence CreateSequence();

  /// Stops every tween whose target is `target` (see `Tween::Kill`); returns how many were stopped.
  int Kill(const void* target, bool complete = false);
  /// Tweens that play or wait for their delay, sequence members included.
  std::size_t PlayingCount() const;

  /// Advances every tween by the frame's game (scaled) or real step, in seconds, as its clock says. Tweens
  /// made during the update start at the next one.
  void Update(double gameStep, double realStep);

private:
  friend class Tween;
  friend class Sequence;

  std::pair<std::uint32_t, TweenSlot*> Acquire(TweenShape shape, float duration, Ease ease);
  /// Adds `count` free records. A pool that runs out grows by half again, as a vector does, so a higher peak
  /// later in the game finds room.
  void Grow(std::size_t count);
  TweenSlot* Find(std::uint32_t index, std::uint32_t generation);
  void Release(std::uint32_t index);
  void Step(TweenSlot& slot, double elapsed);
  bool Advance(TweenSlot& slot, double elapsed);
  void AdvanceMembers(TweenSlot& sequence, double playing);
  void Apply(TweenSlot& slot, float progress);
  void ApplyEnd(TweenSlot& slot);
  void CaptureStart(TweenSlot& slot);
  void Finish(TweenSlot& slot);
  /// Ends the tween without completing it; a sequence's members end with it.
  void End(TweenSlot& slot);
  void Stop(TweenSlot& slot, bool complete);
  void Fire(TweenSlot& slot, std::function<void()>& callback);
  void ReportError(const char* text);
  /// Puts the member at the end of the sequence's timeline as laid out so far.
  void Place(TweenSlot& sequence, SequenceMember& member);
  /// Lays the whole timeline out again from the members' current delays and loops.
  void Layout(TweenSlot& sequence);
  /// Seconds a member takes on its sequence's timeline.
  static double Length(const TweenSlot& slot);

  Log* _log;
  Guard* _guard;
  /// A deque, so records stay put while callbacks make new tweens.
  std::deque<TweenSlot> _slots;
  /// Records in use, in the order they were made: the update order.
  std::vector<std::uint32_t> _playing;
  std::vector<std::uint32_t> _free;
};

}  // namespace Engine
