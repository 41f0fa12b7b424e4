/*
 * Keeps a switch's state, its saved value and its look in step by sending them through one
 * `SetValue`. Enabling reads the saved value and feeds it back through that same path.
 */
#include "framework/ui/switchers/SaveDataBoolSwitcher.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiTweens.h"
#include "engine/world/World.h"
#include "framework/save/SaveDataBool.h"

namespace Velkor::SaveSystem {

void SaveDataBoolSwitcher::Fields(Engine::FieldVisitor& visitor) {
  Switcher::Fields(visitor);
  visitor("saveData", saveData);
  visitor("duration", duration);
  visitor("handleAnchorPosX", handleAnchorPosX);
  visitor("handle", handle);
  visitor("containerOnColor", containerOnColor);
  visitor("containerOffColor", containerOffColor);
  visitor("container", container);
  visitor("realTime", realTime);
}

void SaveDataBoolSwitcher::OnEnabled() {
  if (saveData == nullptr) {
    World().Log().Error("SaveDataBoolSwitcher on " + Object().Name() +
                        ": saveData is not assigned; expected a SaveDataBool. The switch shows and saves nothing.");
    return;
  }
  // Forced, because a saved false equals a new switch's initial value and would otherwise be
  // ignored, leaving the handle and colour as they were laid out.
  SetValue(saveData->CurrentValue(), true);
}

void SaveDataBoolSwitcher::SetValue(bool newValue, bool force) {
  // Repeats the base's test, since an early return inside the base would not stop the save and the
  // tweens below.
  if (newValue == CurrentValue() && !force) return;
  Switcher::SetValue(newValue, force);
  if (saveData != nullptr) saveData->SetValue(newValue);
  if (handle) {
    // With `handleAnchorPosX` 50 the handle rests at x 50 when on and -50 when off; its y is kept.
    const Engine::Vector2 rest{newValue ? handleAnchorPosX : -handleAnchorPosX, handle->anchoredPosition.y};
    Engine::UiTweens::AnchoredPosition(*handle, rest, duration).SetEase(Engine::Ease::OutBack).SetUpdate(realTime);
  }
  if (container) {
    Engine::UiTweens::Color(*container, newValue ? containerOnColor : containerOffColor, duration).SetUpdate(realTime);
  }
}

}  // namespace Velkor::SaveSystem
