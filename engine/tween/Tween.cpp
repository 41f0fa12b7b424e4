/*
 * Implements the tween handle: each call looks up the record by index and generation, and does
 * nothing when the record has moved on to another tween. Settings are written straight into the
 * record, where `Tweens` reads them as it steps. Stopping is passed on to `Tweens::Stop`.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/tween/Tweens.h"

namespace Engine {

TweenSlot* Tween::Slot() const { return _tweens != nullptr ? _tweens->Find(_index, _generation) : nullptr; }

bool Tween::IsActive() const {
  const TweenSlot* slot = Slot();
  return slot != nullptr && slot->state == TweenState::Playing;
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenSlot* slot = Slot()) slot->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (TweenSlot* slot = Slot()) slot->delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (TweenSlot* slot = Slot()) {
    // Any negative count is stored as -1, the endless mark; 0 becomes 1.
    slot->loops = count < 0 ? -1 : std::max(1, count);
    slot->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
  if (TweenSlot* slot = Slot()) slot->realTime = realTime;
  return *this;
}

Tween& Tween::SetTarget(const void* identity, Trackable* alive) {
  if (TweenSlot* slot = Slot()) {
    slot->target = identity;
    slot->alive = alive;
    // A null `alive` alone could mean "not tracked" or "destroyed"; this flag tells `Tweens::Step`
    // which.
    slot->tracksAlive = alive != nullptr;
    slot->owner = dynamic_cast<const Component*>(alive);
  }
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  if (TweenSlot* slot = Slot()) slot->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (TweenSlot* slot = Slot()) slot->onComplete = std::move(callback);
  return *this;
}

template <class T>
Tween& Tween::From(T start) {
  TweenSlot* slot = Slot();
  // Must come before the error report, as an empty handle has no `_tweens` to report to.
  if (slot == nullptr) return *this;
  auto* track = std::get_if<TweenTrack<T>>(&slot->track);
  // A path also has a `Vector3` track, but its points fix where it starts, so it is refused by
  // shape.
  if (track == nullptr || !TweenValue<T>::IsFinite(start) || slot->shape == TweenShape::Path) {
    _tweens->ReportError("Tween: From needs a finite value of the tween's own type; the start is left as it was");
    return *this;
  }
  track->start = start;
  // Keeps `CaptureStart` from overwriting the given value when the tween begins to play.
  track->startGiven = true;
  track->set(start);
  return *this;
}

// The template's body is in this file, so a value type is usable elsewhere only if it is listed
// here.
template Tween& Tween::From<float>(float);
template Tween& Tween::From<Vector2>(Vector2);
template Tween& Tween::From<Vector3>(Vector3);
template Tween& Tween::From<Quaternion>(Quaternion);
template Tween& Tween::From<Color>(Color);

void Tween::Kill(bool complete) {
  if (TweenSlot* slot = Slot()) _tweens->Stop(*slot, complete);
}

}  // namespace Engine
