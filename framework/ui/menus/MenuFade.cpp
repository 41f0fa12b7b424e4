/*
 * Provides the fade as free functions that keep no state between calls. The component passed in
 * only gives access to the world and a name for the error line; the group carries the tween, so
 * `Stop` must get the same group as `Play`.
 */
#include "framework/ui/menus/MenuFade.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/UiTweens.h"

namespace Velkor::UI::MenuSystem::MenuFade {

void Play(const Engine::Component& animation, const Engine::Ref<Engine::ScreenGroup>& group, bool fadeIn,
          float duration, std::function<void()> onComplete) {
  if (!group) {
    animation.World().Log().Error(animation.TypeName() + " on " + animation.Object().Name() +
                                  ": canvasGroup is not assigned; expected the menu's ScreenGroup. It opens and "
                                  "closes without a fade.");
    // The callback still runs exactly once on this path, as the return keeps it from reaching the
    // tween.
    if (onComplete) onComplete();
    return;
  }
  group->interactable = fadeIn;
  Engine::Tween fade =
      Engine::UiTweens::Fade(*group, fadeIn ? 1.0f : 0.0f, duration).From(fadeIn ? 0.0f : 1.0f).SetUpdate(true);
  // An empty callback is not attached, since calling one throws.
  if (onComplete) fade.OnComplete(std::move(onComplete));
}

void Stop(const Engine::Component& animation, const Engine::Ref<Engine::ScreenGroup>& group) {
  if (group) animation.World().Tweens().Kill(group.Get());
}

}  // namespace Velkor::UI::MenuSystem::MenuFade
