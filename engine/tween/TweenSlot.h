#pragma once

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenPath.h"

namespace Engine {

class Component;

enum class LoopType {
  /// Every loop starts again from the start value.
  Restart,
  /// Every other loop plays backwards.
  Yoyo
};

/// The property a tween drives, and the values it drives it between. A punch keeps its strength in `end`.
template <class T>
struct TweenTrack {
  std::function<T()> get;
  std::function<void(T)> set;
  T start{};
  T end{};
  /// The start value was given (and applied at once); otherwise it is read when the tween begins to play.
  bool startGiven = false;
};

using AnyTweenTrack = std::variant<std::monostate, TweenTrack<float>, TweenTrack<Vector2>, TweenTrack<Vector3>,
                                   TweenTrack<Quaternion>, TweenTrack<Color>>;

enum class TweenShape { Interpolate, Punch, Path, Sequence };
enum class TweenState { Free, Playing, Ended };

enum class SequencePlace {
  /// After everything added before it.
  Append,
  /// Together with the member appended last.
  Join,
  /// A pause at the end of the timeline; no tween.
  Interval
};

/// One place of a sequence's timeline.
struct SequenceMember {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  SequencePlace place = SequencePlace::Append;
  /// The pause of an interval, in seconds.
  float interval = 0.0f;
  /// Seconds from the sequence's start at which the member starts.
  double at = 0.0;
};

/// The engine's record of one tween, reused for later tweens once it has ended (its generation grows).
struct TweenSlot {
  static constexpr std::uint32_t NoSequence = UINT32_MAX;

  std::uint32_t generation = 1;
  TweenState state = TweenState::Free;
  TweenShape shape = TweenShape::Interpolate;
  AnyTweenTrack track;
  /// "Every tween of X" compares this; `alive`, when tracked, ends the tween silently once X is destroyed.
  const void* target = nullptr;
  Ref<Trackable> alive;
  bool tracksAlive = false;
  /// The component named in error lines: `alive` when it is a component.
  const Component* owner = nullptr;
  float duration = 0.0f;
  float delay = 0.0f;
  Ease ease = DefaultEase;
  /// Number of plays; -1 plays for ever.
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool realTime = false;
  bool started = false;
  /// Seconds since the tween was made, its delay included.
  double elapsed = 0.0;
  std::function<void()> onStart;
  std::function<void()> onComplete;
  int vibrato = 10;
  float elasticity = 1.0f;
  TweenPath path;
  std::vector<SequenceMember> members;
  /// Start of the member appended last, where a joined member starts too.
  double lastAppendAt = 0.0;
  std::uint32_t sequence = NoSequence;
};

}  // namespace Engine
