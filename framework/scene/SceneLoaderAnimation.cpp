/*
 * Fades one screen group in before a scene load and out after it, each as a tween the routine
 * waits for. OnCreate makes the group start out transparent, and without a group both routines
 * finish at once, so the caller is not held up.
 */
#include "framework/scene/SceneLoaderAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiTweens.h"
#include "engine/world/World.h"

namespace Velkor::SceneLoaderSystem {

void SceneLoaderAnimation::OnCreate() {
  if (!canvasGroup) {
    World().Log().Error("SceneLoaderAnimation on " + Object().Name() +
                        ": expected a screen group in canvasGroup; the cover is not shown");
    return;
  }
  canvasGroup->alpha = 0.0f;
  canvasGroup->interactable = false;
  canvasGroup->blocksRaycasts = false;
}

Engine::Routine SceneLoaderAnimation::FadeIn() {
  if (!canvasGroup) co_return;
  canvasGroup->interactable = true;
  canvasGroup->blocksRaycasts = false;
  // A fade of an abandoned load may still run; it must not fight this one.
  World().Tweens().Kill(canvasGroup.Get());
  // From fixes the starting opacity, so this fade begins at 0 wherever a killed one had stopped.
  co_await Engine::UiTweens::Fade(*canvasGroup, 1.0f, duration).From(0.0f).SetUpdate(true);
}

Engine::Routine SceneLoaderAnimation::FadeOut() {
  if (!canvasGroup) co_return;
  World().Tweens().Kill(canvasGroup.Get());
  co_await Engine::UiTweens::Fade(*canvasGroup, 0.0f, duration).From(1.0f).SetUpdate(true);
  // Checked again because the group may have gone while the routine was suspended in the fade.
  if (!canvasGroup) co_return;
  canvasGroup->interactable = false;
  canvasGroup->blocksRaycasts = false;
}

}  // namespace Velkor::SceneLoaderSystem
