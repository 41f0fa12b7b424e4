#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/time/Routine.h"

namespace Engine {
class ScreenGroup;
class ScreenRect;
}  // namespace Engine

namespace Velkor::UI::WidgetSystem {

/// A popup that enters by fading in while it slides from `from` to `to` (back-out easing), and leaves by the
/// mirror (back-in easing), on real time so it runs while the game is paused.
class SlideFadeAnimation : public Engine::Component {
public:
  /// Designer-set: seconds of the fade.
  float duration = 0.5f;
  /// Designer-set: seconds of the slide.
  float moveDuration = 0.5f;
  /// Designer-set: the popup's opacity.
  Engine::Ref<Engine::ScreenGroup> canvasGroup;
  /// Designer-set: moved by its anchored position.
  Engine::Ref<Engine::ScreenRect> rectTransform;
  /// Designer-set: the off-screen and the shown anchored positions (x and y are used).
  Engine::Vector3 from{1.0f, 1.0f, 1.0f};
  Engine::Vector3 to{1.0f, 1.0f, 1.0f};

  /// Routines for the caller to run; each calls `onComplete` when its motion has ended.
  virtual Engine::Routine FadeIn(std::function<void()> onComplete = {});
  virtual Engine::Routine FadeOut(std::function<void()> onComplete = {});

  void Fields(Engine::FieldVisitor& visitor) override;

private:
  Engine::Routine Play(bool in, std::function<void()> onComplete);
};

}  // namespace Velkor::UI::WidgetSystem
