/*
 * Owns the tween records and plays them. The factories take a record from the free list and return
 * a handle with its index and generation; `Update` then sends each playing tween that is in no
 * sequence through `Step` and `Advance`, while sequences step their own members. A tween that
 * completes or is stopped is only marked `Ended`. Its record is released at the end of `Update`,
 * so callbacks can stop tweens while the lists are being walked.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/core/Guard.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace Engine {

namespace {

// Infinity and NaN also become 0, so a tween with such a duration ends on its first step after the
// delay.
float NonNegativeSeconds(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f; }

/// The punch's offset from its start, as a fraction of its strength, at `progress` of the way: half swings
/// that shrink linearly to nothing at the end.
float PunchWave(float progress, int vibrato, float elasticity) {
  if (!(progress > 0.0f) || progress >= 1.0f) return 0.0f;
  // With vibrato 2 and elasticity 0.5, progress 0.25 gives 1 * 0.75 = 0.75 and progress 0.75 gives
  // -0.5 * 0.25 = -0.125. Elasticity 0 removes the backward swings.
  float wave = std::sin(progress * static_cast<float>(vibrato) * Mathf::Pi);
  if (wave < 0.0f) wave *= elasticity;
  return wave * (1.0f - progress);
}

}  // namespace

// Takes a free record and resets its settings. Callbacks, target, path and members are not touched
// here, because `Release` has already emptied them.
std::pair<std::uint32_t, TweenSlot*> Tweens::Acquire(TweenShape shape, float duration, Ease ease) {
  // Grows by half, at least one: 32 records become 48, and an empty pool gets its first.
  if (_free.empty()) Grow(std::max<std::size_t>(_slots.size() / 2, 1));
  const std::uint32_t index = _free.back();
  _free.pop_back();
  TweenSlot& slot = _slots[index];
  slot.state = TweenState::Playing;
  slot.shape = shape;
  slot.duration = NonNegativeSeconds(duration);
  slot.delay = 0.0f;
  slot.ease = ease;
  slot.loops = 1;
  slot.loopType = LoopType::Restart;
  slot.realTime = false;
  slot.started = false;
  slot.elapsed = 0.0;
  slot.vibrato = 10;
  slot.elasticity = 1.0f;
  slot.lastAppendAt = 0.0;
  _playing.push_back(index);
  return {index, &slot};
}

void Tweens::Grow(std::size_t count) {
  const std::size_t first = _slots.size();
  _slots.resize(first + count);
  // Room for every record to be freed and to play, so ending and starting tweens never allocates.
  _free.reserve(_slots.size());
  _playing.reserve(_slots.size());
  // The lowest new record on top, so records are handed out in the order they were made.
  for (std::size_t index = _slots.size(); index-- > first;) _free.push_back(static_cast<std::uint32_t>(index));
}

// Makes a record reusable. `Update` calls it when it takes the index out of `_playing`, so that a
// record is never in both lists.
void Tweens::Release(std::uint32_t index) {
  TweenSlot& slot = _slots[index];
  slot.state = TweenState::Free;
  // Makes every handle and sequence entry that still names the old tween stale.
  ++slot.generation;
  slot.track = std::monostate{};
  slot.onStart = nullptr;
  slot.onComplete = nullptr;
  slot.target = nullptr;
  slot.alive = nullptr;
  slot.tracksAlive = false;
  slot.owner = nullptr;
  slot.path.Clear();
  slot.members.clear();
  slot.sequence = TweenSlot::NoSequence;
  _free.push_back(index);
}

// Also returns a tween that is `Ended` but not yet released, so callers that need a running one
// must check the state themselves.
TweenSlot* Tweens::Find(std::uint32_t index, std::uint32_t generation) {
  if (index >= _slots.size()) return nullptr;
  TweenSlot& slot = _slots[index];
  return slot.generation == generation && slot.state != TweenState::Free ? &slot : nullptr;
}

template <class T>
Tween Tweens::To(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
  if (!TweenValue<T>::IsFinite(end) || !set) {
    ReportError("Tween: the end value is not a finite number or there is no property; no tween is made");
    return {};
  }
  auto [index, slot] = Acquire(TweenShape::Interpolate, duration, DefaultEase);
  // The start is set to the end for now; without a getter it stays so, and the tween holds the
  // property at its end value.
  slot->track = TweenTrack<T>{std::move(get), std::move(set), end, end, false};
  return Tween(this, index, slot->generation);
}

template <PunchValue T>
Tween Tweens::Punch(std::function<T()> get, std::function<void(T)> set, T strength, float duration, int vibrato,
                    float elasticity) {
  if (!TweenValue<T>::IsFinite(strength) || !set) {
    ReportError("Tween: the punch strength is not a finite number or there is no property; no tween is made");
    return {};
  }
  auto [index, slot] = Acquire(TweenShape::Punch, duration, Ease::Linear);
  // The strength goes in `end`, and the start is read when play begins.
  slot->track = TweenTrack<T>{std::move(get), std::move(set), T{}, strength, false};
  slot->vibrato = std::max(1, vibrato);
  slot->elasticity = std::isfinite(elasticity) ? Mathf::Clamp01(elasticity) : 1.0f;
  return Tween(this, index, slot->generation);
}

// The ease is linear by default, so progress along the path is even in time.
Tween Tweens::Path(std::function<void(Vector3)> set, std::span<const Vector3> points, float duration, PathType type,
                   int subdivisions) {
  bool finite = !points.empty() && set;
  for (const Vector3& point : points) finite = finite && point.IsFinite();
  if (!finite) {
    ReportError(
        "Tween: a path needs at least one point, every point a finite number, and a property; no tween is made");
    return {};
  }
  auto [index, slot] = Acquire(TweenShape::Path, duration, Ease::Linear);
  // Marked as given because there is no getter. The first and last points serve `ApplyEnd`, which
  // assigns a track value and does not sample the path.
  slot->track = TweenTrack<Vector3>{nullptr, std::move(set), points.front(), points.back(), true};
  slot->path.Build(type, points, subdivisions);
  return Tween(this, index, slot->generation);
}

// Each value type must be listed, as the bodies are in this file. `Quaternion` has no punch
// because it does not meet `PunchValue`.
template Tween Tweens::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween Tweens::To<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween Tweens::To<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween Tweens::To<Quaternion>(std::function<Quaternion()>, std::function<void(Quaternion)>, Quaternion, float);
template Tween Tweens::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);
template Tween Tweens::Punch<float>(std::function<float()>, std::function<void(float)>, float, float, int, float);
template Tween Tweens::Punch<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float, int,
                                      float);
template Tween Tweens::Punch<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float, int,
                                      float);
template Tween Tweens::Punch<Color>(std::function<Color()>, std::function<void(Color)>, Color, float, int, float);

Sequence Tweens::CreateSequence() {
  // The duration starts at 0 and grows as `Place` adds members.
  auto [index, slot] = Acquire(TweenShape::Sequence, 0.0f, Ease::Linear);
  return Sequence(this, index, slot->generation);
}

int Tweens::Kill(const void* target, bool complete) {
  if (target == nullptr) return 0;
  int stopped = 0;
  // Completions may make new tweens; those are not looked at.
  const std::size_t count = _playing.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Indexed on each turn, since a completion that makes a tween appends to `_playing`. Stopping
    // removes nothing from the list, so earlier positions hold.
    TweenSlot& slot = _slots[_playing[i]];
    if (slot.state != TweenState::Playing || slot.target != target) continue;
    Stop(slot, complete);
    ++stopped;
  }
  return stopped;
}

std::size_t Tweens::PlayingCount() const {
  std::size_t count = 0;
  // Tweens stopped since the last `Update` are still listed, so the state decides.
  for (std::uint32_t index : _playing) count += _slots[index].state == TweenState::Playing ? 1 : 0;
  return count;
}

void Tweens::Update(double gameStep, double realStep) {
  // Tweens made by callbacks during this loop lie past `count` and take their first step in the
  // next `Update`.
  const std::size_t count = _playing.size();
  for (std::size_t i = 0; i < count; ++i) {
    TweenSlot& slot = _slots[_playing[i]];
    // Stepping a member here as well would run it on two clocks.
    if (slot.state != TweenState::Playing || slot.sequence != TweenSlot::NoSequence) continue;
    Step(slot, slot.elapsed + (slot.realTime ? realStep : gameStep));
  }
  std::erase_if(_playing, [this](std::uint32_t index) {
    if (_slots[index].state == TweenState::Playing) return false;
    Release(index);
    return true;
  });
}

// Moves a tween to an absolute time, not by a step, so a sequence can place its members exactly.
// Decides afterwards whether the tween goes on, completes or ends without completion.
void Tweens::Step(TweenSlot& slot, double elapsed) {
  if (slot.tracksAlive && !slot.alive) {
    End(slot);
    return;
  }
  bool done = false;
  // Cleared only when `Advance` returns, so an exception from a getter or setter that the guard
  // absorbs ends the tween.
  bool failed = true;
  // `owner` is a plain pointer, so it is passed on only while `alive` shows that the object still
  // exists.
  _guard->Run(slot.alive ? slot.owner : nullptr, "tween", [&] {
    done = Advance(slot, elapsed);
    failed = false;
  });
  if (failed) {
    End(slot);
  } else if (done && slot.state == TweenState::Playing) {
    Finish(slot);
  }
}

// Applies the value for the given time and returns true when the tween has played to its end. The
// caller does the completing.
bool Tweens::Advance(TweenSlot& slot, double elapsed) {
  slot.elapsed = elapsed;
  const double playing = elapsed - slot.delay;
  if (playing < 0.0) return false;
  if (!slot.started) {
    slot.started = true;
    // The start is read before the start callback runs, so changes the callback makes to the
    // property do not shift it.
    CaptureStart(slot);
    if (slot.shape == TweenShape::Sequence) Layout(slot);
    Fire(slot, slot.onStart);
    if (slot.state != TweenState::Playing) return false;  // stopped from its own start callback
  }
  if (slot.shape == TweenShape::Sequence) {
    AdvanceMembers(slot, playing);
    // A member that loops for ever makes the duration infinite, so the sequence plays until it is
    // stopped.
    if (playing < slot.duration) return false;
    // A member may still play by a rounding step of the timeline: it completes with the sequence.
    ApplyEnd(slot);
    return true;
  }
  const double duration = slot.duration;
  // A zero duration ends even an endless tween, and keeps the division below from dividing by 0.
  if (duration <= 0.0 || (slot.loops > 0 && playing >= duration * slot.loops)) {
    ApplyEnd(slot);
    return true;
  }
  // With duration 2, delay 0.5 and two yoyo loops, elapsed 4 gives playing 3.5, loop 1 and t 0.75,
  // which the backward loop turns into 0.25.
  const double loop = playing < duration ? 0.0 : std::floor(playing / duration);
  float t = static_cast<float>((playing - loop * duration) / duration);
  if (slot.loopType == LoopType::Yoyo && static_cast<long long>(loop) % 2 == 1) t = 1.0f - t;
  Apply(slot, Evaluate(slot.ease, t));
  return false;
}

void Tweens::AdvanceMembers(TweenSlot& sequence, double playing) {
  // By index and by copy: a member's callback may append to the sequence.
  for (std::size_t i = 0; i < sequence.members.size(); ++i) {
    const SequenceMember member = sequence.members[i];
    // Members that ended earlier may have had their records reused; the generation check skips
    // them.
    TweenSlot* slot = Find(member.index, member.generation);
    if (slot == nullptr || slot->state != TweenState::Playing || playing < member.at) continue;
    // A member placed at 2 s is at 0.5 s when the sequence is at 2.5 s. Its own delay is then
    // counted within that time.
    Step(*slot, playing - member.at);
  }
}

void Tweens::Apply(TweenSlot& slot, float progress) {
  std::visit(
      [&](auto& track) {
        using Track = std::decay_t<decltype(track)>;
        // The visitor is compiled for every track type, so branches a type cannot support must be
        // removed at compile time. A sequence holds the empty type and drives nothing here.
        if constexpr (!std::is_same_v<Track, std::monostate>) {
          using T = decltype(track.start);
          switch (slot.shape) {
            case TweenShape::Interpolate:
              track.set(TweenValue<T>::Interpolate(track.start, track.end, progress));
              break;
            case TweenShape::Punch:
              if constexpr (PunchValue<T>) {
                track.set(track.start + track.end * PunchWave(progress, slot.vibrato, slot.elasticity));
              }
              break;
            case TweenShape::Path:
              if constexpr (std::is_same_v<T, Vector3>) track.set(slot.path.At(progress));
              break;
            case TweenShape::Sequence:
              break;
          }
        }
      },
      slot.track);
}

// Puts the property on its final value; for a sequence, completes each member still playing, in
// the order added. An endless tween that is stopped with completing goes to its end value, yoyo or
// not, unless it is a punch.
void Tweens::ApplyEnd(TweenSlot& slot) {
  if (slot.shape == TweenShape::Sequence) {
    for (const SequenceMember& member : slot.members) {
      if (TweenSlot* found = Find(member.index, member.generation)) Stop(*found, true);
    }
    return;
  }
  // A yoyo that plays an even number of times ends where it started, and a punch always does. The value is
  // assigned, not interpolated, so it is exact.
  const bool endsAtStart =
      slot.shape == TweenShape::Punch || (slot.loopType == LoopType::Yoyo && slot.loops > 0 && slot.loops % 2 == 0);
  std::visit(
      [endsAtStart](auto& track) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(track)>, std::monostate>) {
          track.set(endsAtStart ? track.start : track.end);
        }
      },
      slot.track);
}

void Tweens::CaptureStart(TweenSlot& slot) {
  std::visit(
      [](auto& track) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(track)>, std::monostate>) {
          // A start given through `From`, or by a path, is kept.
          if (!track.startGiven && track.get) track.start = track.get();
        }
      },
      slot.track);
}

void Tweens::Finish(TweenSlot& slot) {
  // Set before the callback, so a `Kill` from inside it returns at once and completion is not
  // called twice.
  slot.state = TweenState::Ended;
  Fire(slot, slot.onComplete);
}

// Ends a tween without its completion callback, and its playing members with it.
void Tweens::End(TweenSlot& slot) {
  slot.state = TweenState::Ended;
  for (const SequenceMember& member : slot.members) {
    if (TweenSlot* found = Find(member.index, member.generation)) Stop(*found, false);
  }
}

// Stops a tween from outside its own stepping. One that is no longer playing is left alone, so
// repeated calls are harmless.
void Tweens::Stop(TweenSlot& slot, bool complete) {
  if (slot.state != TweenState::Playing) return;
  if (!complete) {
    End(slot);
    return;
  }
  // A punch or an even yoyo ends on its start value, which has not been read yet if the tween is
  // still in its delay. The start callback is not called in this case.
  if (!slot.started) {
    slot.started = true;
    CaptureStart(slot);
  }
  ApplyEnd(slot);
  Finish(slot);
}

void Tweens::Fire(TweenSlot& slot, std::function<void()>& callback) {
  if (!callback) return;
  // Each callback runs once; taken out first, so the tween may be stopped or reused from inside it.
  std::function<void()> call = std::move(callback);
  // A moved-from function may still hold something, so it is emptied explicitly.
  callback = nullptr;
  _guard->Run(slot.alive ? slot.owner : nullptr, "tween callback", call);
}

void Tweens::ReportError(const char* text) { _log->Error(text); }

// Puts one member on the timeline, with the duration so far as the end to append at. Append 1 s,
// join 3 s, append 0.5 s: they start at 0, 0 and 3, and the duration becomes 3.5.
void Tweens::Place(TweenSlot& sequence, SequenceMember& member) {
  double end = sequence.duration;
  if (member.place == SequencePlace::Interval) {
    // `lastAppendAt` stays as it is, so a member joined after a pause starts with the last
    // appended tween, not after the pause.
    end += member.interval;
  } else {
    const TweenSlot* slot = Find(member.index, member.generation);
    member.at = member.place == SequencePlace::Join ? sequence.lastAppendAt : end;
    if (member.place == SequencePlace::Append) sequence.lastAppendAt = member.at;
    // A joined member may be shorter than what is already there, so the end must not move back. A
    // member whose record is gone takes no time.
    end = std::max(end, member.at + (slot != nullptr ? Length(*slot) : 0.0));
  }
  sequence.duration = static_cast<float>(end);
}

void Tweens::Layout(TweenSlot& sequence) {
  // Both totals still hold the results from when members were added, so they start again from 0.
  sequence.duration = 0.0f;
  sequence.lastAppendAt = 0.0;
  for (SequenceMember& member : sequence.members) Place(sequence, member);
}

// The delay counts once and the duration once per loop: delay 0.5, duration 2 and three loops make
// 6.5 s.
double Tweens::Length(const TweenSlot& slot) {
  if (slot.loops < 0) return std::numeric_limits<double>::infinity();
  return slot.delay + static_cast<double>(slot.duration) * slot.loops;
}

}  // namespace Engine
