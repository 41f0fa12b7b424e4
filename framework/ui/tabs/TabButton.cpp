/*
 * Moves a tab button between its selected and normal looks by starting tweens for size, icon and
 * label together. TabManager's groups call SetSelection; each part is optional and skipped when
 * unassigned.
 */
#include "framework/ui/tabs/TabButton.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiTweens.h"

namespace Velkor::UI::TabSystem {

void TabButton::Fields(Engine::FieldVisitor& visitor) {
  visitor("duration", duration);
  visitor("normalSize", normalSize);
  visitor("selectedSize", selectedSize);
  visitor("iconYPos", iconYPos);
  visitor("text", text);
  visitor("rectTransform", rectTransform);
  visitor("icon", icon);
  visitor("button", button);
}

void TabButton::SetSelection(bool selection) {
  using Engine::Ease;
  // The selected tab cannot be pressed again until another one takes over.
  if (button) button->interactable = !selection;
  if (rectTransform) {
    Engine::UiTweens::Size(*rectTransform, selection ? selectedSize : normalSize, duration)
        .SetEase(Ease::OutBack)
        .SetUpdate(true);
  }
  if (icon) {
    const float scale = selection ? 1.1f : 1.0f;
    Engine::TransformTweens::LocalScale(icon->GetTransform(), {scale, scale, scale}, duration)
        .SetEase(Ease::OutBack)
        .SetUpdate(true);
    // Only the height changes: with iconYPos {0, 50} the icon rises to 50 when selected and
    // returns to 0, keeping its x.
    const Engine::Vector2 lifted{icon->anchoredPosition.x, selection ? iconYPos.y : iconYPos.x};
    Engine::UiTweens::AnchoredPosition(*icon, lifted, duration).SetEase(Ease::OutBack).SetUpdate(true);
  }
  if (text) {
    // Starts from the label's current colour so that only alpha fades, in half the time: 0.125 s
    // for a duration of 0.25.
    Engine::Color shown = text->color;
    shown.a = selection ? 1.0f : 0.0f;
    Engine::UiTweens::Color(*text, shown, duration * 0.5f).SetUpdate(true);
  }
}

}  // namespace Velkor::UI::TabSystem
