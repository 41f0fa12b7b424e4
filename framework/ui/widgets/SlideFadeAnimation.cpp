/*
 * Runs a popup's entrance and exit through one coroutine, Play, which FadeIn and FadeOut call with
 * opposite direction flags. Play stops the tweens already on its two targets, joins fade and slide
 * into one sequence, waits for that, and then reports completion.
 */
#include "framework/ui/widgets/SlideFadeAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiTweens.h"
#include "engine/world/World.h"

namespace Velkor::UI::WidgetSystem {

void SlideFadeAnimation::Fields(Engine::FieldVisitor& visitor) {
  visitor("duration", duration);
  visitor("moveDuration", moveDuration);
  visitor("canvasGroup", canvasGroup);
  visitor("rectTransform", rectTransform);
  visitor("from", from);
  visitor("to", to);
}

Engine::Routine SlideFadeAnimation::FadeIn(std::function<void()> onComplete) {
  return Play(true, std::move(onComplete));
}

Engine::Routine SlideFadeAnimation::FadeOut(std::function<void()> onComplete) {
  return Play(false, std::move(onComplete));
}

Engine::Routine SlideFadeAnimation::Play(bool in, std::function<void()> onComplete) {
  if (!canvasGroup || !rectTransform) {
    // Completing at once keeps the popup from hanging half-way in or out.
    World().Log().Error(TypeName() + " on " + Object().Name() +
                        ": expected a ScreenGroup in canvasGroup and a ScreenRect in rectTransform; the popup "
                        "comes and goes without its motion.");
  } else {
    // A fade still running from an earlier call must not fight this one.
    World().Tweens().Kill(canvasGroup.Get());
    World().Tweens().Kill(rectTransform.Get());
    const Engine::Vector2 hidden{from.x, from.y};
    const Engine::Vector2 shown{to.x, to.y};
    Engine::Sequence motion = World().Tweens().CreateSequence();
    // From sets the starting value, so a play cut short is not picked up where it stood: a popup
    // at opacity 0.4 jumps to 1 before it fades out.
    motion.Append(Engine::UiTweens::Fade(*canvasGroup, in ? 1.0f : 0.0f, duration).From(in ? 0.0f : 1.0f));
    // Join runs the slide beside the fade, so a 0.5 second fade and a 0.8 second slide end after
    // 0.8 seconds, not 1.3.
    motion.Join(Engine::UiTweens::AnchoredPosition(*rectTransform, in ? shown : hidden, moveDuration)
                    .From(in ? hidden : shown)
                    .SetEase(in ? Engine::Ease::OutBack : Engine::Ease::InBack));
    motion.SetUpdate(true);
    co_await motion;
  }
  // Both branches end here; calling an empty std::function would throw, hence the test.
  if (onComplete) onComplete();
}

}  // namespace Velkor::UI::WidgetSystem
