#pragma once

#include "engine/events/Event.h"

namespace Lumora::Modules::AnimationSystem {

/// The callbacks of one part of an animation object. They are bound in code (`Subscribe`), as a button's
/// clicks are, so cloning an animation object does not copy them.
struct AnimationObjectComponentEvents {
  /// Raised when the part starts playing forward, at once (before any delay).
  Engine::Event<> startEvent;
  /// Raised when the part's tween has played to its end, forward or reversed.
  Engine::Event<> completeEvent;
  /// Raised when the part is cleared, after its tweens were stopped.
  Engine::Event<> clearEvent;
};

}  // namespace Lumora::Modules::AnimationSystem
