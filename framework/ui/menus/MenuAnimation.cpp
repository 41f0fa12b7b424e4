#include "framework/ui/menus/MenuAnimation.h"

#include "engine/ui/ScreenGroup.h"
#include "framework/ui/menus/MenuFade.h"

namespace Velkor::UI::MenuSystem {

void MenuAnimation::Fields(Engine::FieldVisitor& visitor) {
  visitor("canvasGroup", canvasGroup);
  visitor("duration", duration);
}

void MenuAnimation::OpenAnimation(std::function<void()> onComplete) {
  MenuFade::Play(*this, canvasGroup, true, duration, std::move(onComplete));
}

void MenuAnimation::CloseAnimation(std::function<void()> onComplete) {
  MenuFade::Play(*this, canvasGroup, false, duration, std::move(onComplete));
}

void MenuAnimation::OnDisabled() { MenuFade::Stop(*this, canvasGroup); }

}  // namespace Velkor::UI::MenuSystem
