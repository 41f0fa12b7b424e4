#include "framework/ui/menus/PopupAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenRect.h"
#include "framework/ui/menus/MenuFade.h"

namespace Velkor::UI::MenuSystem {

void PopupAnimation::Fields(Engine::FieldVisitor& visitor) {
  visitor("canvasGroup", canvasGroup);
  visitor("container", container);
  visitor("duration", duration);
}

void PopupAnimation::OpenAnimation(std::function<void()> onComplete) {
  MenuFade::Play(*this, canvasGroup, true, duration, std::move(onComplete));
  Pop(true);
}

void PopupAnimation::CloseAnimation(std::function<void()> onComplete) {
  MenuFade::Play(*this, canvasGroup, false, duration, std::move(onComplete));
  Pop(false);
}

void PopupAnimation::Pop(bool in) {
  // A missing panel is optional decoration: the fade alone still opens and closes the pop-up.
  if (!container) return;
  Engine::Transform& panel = container->GetTransform();
  panel.SetLocalScale(in ? Engine::Vector3::Zero() : Engine::Vector3::One());
  Engine::TransformTweens::LocalScale(panel, in ? Engine::Vector3::One() : Engine::Vector3::Zero(), duration)
      .SetEase(in ? Engine::Ease::OutBack : Engine::Ease::InBack);
}

void PopupAnimation::OnDisabled() { MenuFade::Stop(*this, canvasGroup); }

}  // namespace Velkor::UI::MenuSystem
