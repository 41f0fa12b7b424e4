/*
 * Shows a screen group and slides a panel to position 0 before a load, then slides it away and
 * hides the group. With the default positions the panel goes from -2000 to 0 and later from 0 to
 * 2000, so it keeps one direction.
 */
#include "framework/scene/SceneLoaderAnimation2.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiTweens.h"
#include "engine/world/World.h"

namespace Velkor::SceneLoaderSystem {

void SceneLoaderAnimation2::OnCreate() {
  // Either part works alone: without fadeObject the group still shows and hides, and without
  // canvasGroup the panel still slides.
  if (!canvasGroup || !fadeObject) {
    World().Log().Error("SceneLoaderAnimation2 on " + Object().Name() +
                        ": expected a screen group in canvasGroup and a screen rectangle in fadeObject; the missing "
                        "part of the cover is not shown");
  }
  SetCover(false);
}

Engine::Routine SceneLoaderAnimation2::FadeIn() {
  SetCover(true);
  co_await Slide({positionX.x, 0.0f}, {0.0f, 0.0f});
}

Engine::Routine SceneLoaderAnimation2::FadeOut() {
  // The slide is awaited before the cover is hidden; otherwise the group would vanish at once.
  co_await Slide({0.0f, 0.0f}, {positionX.y, 0.0f});
  SetCover(false);
}

void SceneLoaderAnimation2::SetCover(bool shown) {
  if (!canvasGroup) return;
  canvasGroup->alpha = shown ? 1.0f : 0.0f;
  canvasGroup->interactable = shown;
  canvasGroup->blocksRaycasts = shown;
}

Engine::Routine SceneLoaderAnimation2::Slide(Engine::Vector2 from, Engine::Vector2 to) {
  if (!fadeObject) co_return;
  // A slide of an abandoned load may still run; it must not fight this one.
  World().Tweens().Kill(fadeObject.Get());
  co_await Engine::UiTweens::AnchoredPosition(*fadeObject, to, duration).From(from).SetUpdate(true);
}

}  // namespace Velkor::SceneLoaderSystem
