/*
 * Builds a sequence's timeline by appending entries to its record and letting `Tweens::Place` time
 * each one. From then on the member's `sequence` field keeps `Tweens::Update` from stepping it
 * directly.
 */
#include "engine/tween/Sequence.h"

#include <cmath>

#include "engine/tween/Tweens.h"

namespace Engine {

Sequence& Sequence::Append(Tween member) { return Add(member, SequencePlace::Append); }

Sequence& Sequence::Join(Tween member) { return Add(member, SequencePlace::Join); }

Sequence& Sequence::Add(Tween member, SequencePlace place) {
  TweenSlot* sequence = Slot();
  TweenSlot* slot = member.Slot();
  if (sequence == nullptr || slot == nullptr || slot == sequence || slot->sequence != TweenSlot::NoSequence ||
      member._tweens != _tweens || slot->state != TweenState::Playing) {
    return *this;
  }
  sequence->members.push_back({member._index, member._generation, place, 0.0f, 0.0});
  _tweens->Place(*sequence, sequence->members.back());
  slot->sequence = _index;
  // Time the tween spent playing alone is dropped, since the sequence now sets its clock.
  slot->elapsed = 0.0;
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenSlot* sequence = Slot(); sequence != nullptr && std::isfinite(seconds) && seconds > 0.0f) {
    // New records start at generation 1, so index 0 with generation 0 names no tween.
    sequence->members.push_back({0, 0, SequencePlace::Interval, seconds, 0.0});
    _tweens->Place(*sequence, sequence->members.back());
  }
  return *this;
}

}  // namespace Engine
