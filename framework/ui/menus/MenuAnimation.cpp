/*
 * Fades a menu's screen group in or out and reports the end through a callback. Opening and
 * closing share `Fade`, which differs only in direction. The group is both the tween's target and
 * the key for stopping it, so stopping needs no stored tween handle.
 */
#include "framework/ui/menus/MenuAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/UiTweens.h"
#include "engine/world/World.h"

namespace Velkor::UI::MenuSystem {

void MenuAnimation::Fields(Engine::FieldVisitor& visitor) {
  visitor("canvasGroup", canvasGroup);
  visitor("duration", duration);
}

void MenuAnimation::OpenAnimation(std::function<void()> onComplete) { Fade(true, std::move(onComplete)); }

void MenuAnimation::CloseAnimation(std::function<void()> onComplete) { Fade(false, std::move(onComplete)); }

void MenuAnimation::Fade(bool in, std::function<void()> onComplete) {
  if (!canvasGroup) {
    // Completing at once keeps the menu from hanging half-way open or closed.
    World().Log().Error(TypeName() + " on " + Object().Name() +
                        ": canvasGroup is not assigned; expected the menu's ScreenGroup. It opens and closes "
                        "without a fade.");
    // Calling an empty `std::function` throws, hence the test.
    if (onComplete) onComplete();
    return;
  }
  canvasGroup->interactable = in;
  // `From` sets the starting opacity outright: a close begun at 0.4 starts from 1 and does not
  // continue from 0.4.
  Engine::Tween fade =
      Engine::UiTweens::Fade(*canvasGroup, in ? 1.0f : 0.0f, duration).From(in ? 0.0f : 1.0f).SetUpdate(true);
  if (onComplete) fade.OnComplete(std::move(onComplete));
}

void MenuAnimation::StopAnimation() {
  if (canvasGroup) World().Tweens().Kill(canvasGroup.Get());
}

// The same stop serves derived animations, which inherit this handler.
void MenuAnimation::OnDisabled() { StopAnimation(); }

}  // namespace Velkor::UI::MenuSystem
