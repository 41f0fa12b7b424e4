#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

/// A tween made of tweens on one timeline: appended members play one after another, joined ones together
/// with the member appended last. The sequence drives its members on its own clock and completes once, after
/// its last member. A tween belongs to at most one sequence; adding it again does nothing. The timeline is laid
/// out again when the sequence starts, so members' delays and loops set after adding them count; easing and loops
/// of the sequence itself have no effect. However the sequence ends, its members end with it.
class Sequence : public Tween {
public:
  Sequence() = default;

  /// `member` starts when everything added so far has ended.
  Sequence& Append(Tween member);
  /// `member` starts together with the member appended last.
  Sequence& Join(Tween member);
  /// A pause of `seconds` at the end of the timeline.
  Sequence& AppendInterval(float seconds);

private:
  friend class Tweens;
  using Tween::Tween;
  Sequence& Add(Tween member, SequencePlace place);
};

}  // namespace Engine
