/*
 * Resets the label's size before the delayed tween, so a reopened menu stretches from the square
 * again.
 */
#include "game/ui/TitleStretch.h"

#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiTweens.h"

namespace Ravlin::UI {

void StretchTitle(Engine::ScreenRect& label) {
  label.size = {250.0f, 250.0f};
  Engine::UiTweens::Size(label, {800.0f, 250.0f}, 0.25f).SetDelay(0.1f).SetEase(Engine::Ease::OutBack);
}

}  // namespace Ravlin::UI
