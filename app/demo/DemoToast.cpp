/*
 * Shows a panel, holds it and hides it again in one routine, which each `Show` starts afresh,
 * whether a tap or other code called it.
 */
#include "app/demo/DemoToast.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiTweens.h"
#include "engine/world/World.h"
#include "framework/sound/SoundManager.h"

namespace App {

void DemoToast::OnCreate() {
  // Starts out transparent and `slideDistance` above its resting place: by default at y -140
  // instead of -260.
  if (auto* group = Get<Engine::ScreenGroup>()) group->alpha = 0.0f;
  if (auto* rect = Get<Engine::ScreenRect>()) {
    rect->anchoredPosition = shownPosition + Engine::Vector2{0.0f, slideDistance};
  }
  if (button) button->onClick.Subscribe(this, &DemoToast::Tapped);
}

void DemoToast::OnDestroyed() {
  if (button) button->onClick.Unsubscribe(this, &DemoToast::Tapped);
}

void DemoToast::Tapped() {
  if (auto* sound = Velkor::SoundSystem::SoundManager::Instance()) sound->Click();
  Show();
}

void DemoToast::Show() {
  ++_timesShown;
  // An earlier routine still in its hold would otherwise hide the panel in the middle of the new
  // showing.
  StopAllRoutines();
  StartRoutine(ShowThenHide());
}

Engine::Routine DemoToast::ShowThenHide() {
  auto* rect = Get<Engine::ScreenRect>();
  auto* group = Get<Engine::ScreenGroup>();
  if (rect == nullptr || group == nullptr) co_return;
  // Ends tweens left from an earlier showing, so they do not pull against the new ones.
  World().Tweens().Kill(rect);
  World().Tweens().Kill(group);
  const Engine::Vector2 hidden = shownPosition + Engine::Vector2{0.0f, slideDistance};
  // The move is not awaited: it runs beside the fade, which takes equally long. By default a
  // showing lasts 0.35 + 1.5 + 0.35 = 2.2 s.
  Engine::UiTweens::AnchoredPosition(*rect, shownPosition, moveSeconds).SetEase(Engine::Ease::OutBack);
  co_await Engine::UiTweens::Fade(*group, 1.0f, moveSeconds);
  co_await Engine::WaitSeconds(holdSeconds);
  Engine::UiTweens::AnchoredPosition(*rect, hidden, moveSeconds).SetEase(Engine::Ease::InQuad);
  co_await Engine::UiTweens::Fade(*group, 0.0f, moveSeconds);
}

}  // namespace App
