#pragma once

#include <functional>

namespace Velkor::UI::AnimationSystem {

/// An enter/leave animation of a widget, on the widget's own object. Both calls start the animation and
/// return at once; when it ends they call `onComplete` once, if one was given. The widget waits for that call
/// to finish opening or closing.
class IUIAnimationHandler {
public:
  virtual ~IUIAnimationHandler() = default;
  virtual void OpenAnimation(std::function<void()> onComplete = {}) = 0;
  virtual void CloseAnimation(std::function<void()> onComplete = {}) = 0;
  /// Stops a running animation where it stands without calling its `onComplete`: the widget waiting for it is
  /// going away.
  virtual void StopAnimation() = 0;
};

}  // namespace Velkor::UI::AnimationSystem
