#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"

namespace Engine {

Sequence& Sequence::Append(Tween member) { return Add(member, false); }

Sequence& Sequence::Join(Tween member) { return Add(member, true); }

Sequence& Sequence::Add(Tween member, bool join) {
  TweenSlot* sequence = Slot();
  TweenSlot* slot = member.Slot();
  if (sequence == nullptr || slot == nullptr || slot == sequence || slot->sequence != TweenSlot::NoSequence ||
      member._tweens != _tweens || slot->state != TweenState::Playing) {
    return *this;
  }
  const double at = join ? sequence->lastAppendAt : static_cast<double>(sequence->duration);
  sequence->lastAppendAt = at;
  sequence->members.push_back({member._index, member._generation, at});
  sequence->duration =
      static_cast<float>(std::max(static_cast<double>(sequence->duration), at + Tweens::Length(*slot)));
  slot->sequence = _index;
  slot->elapsed = 0.0;
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenSlot* sequence = Slot(); sequence != nullptr && std::isfinite(seconds) && seconds > 0.0f) {
    sequence->duration += seconds;
  }
  return *this;
}

}  // namespace Engine
