/*
 * Adds a scale effect on an inner panel to the inherited menu fade. The base class handles input,
 * opacity and the completion callback; `Pop` only scales the panel over the same `duration`.
 */
#include "framework/ui/menus/PopupAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/ScreenRect.h"

namespace Velkor::UI::MenuSystem {

void PopupAnimation::Fields(Engine::FieldVisitor& visitor) {
  MenuAnimation::Fields(visitor);
  visitor("container", container);
}

void PopupAnimation::OpenAnimation(std::function<void()> onComplete) {
  // The callback goes to the fade alone, so it is called once and does not depend on the panel.
  MenuAnimation::OpenAnimation(std::move(onComplete));
  Pop(true);
}

void PopupAnimation::CloseAnimation(std::function<void()> onComplete) {
  MenuAnimation::CloseAnimation(std::move(onComplete));
  Pop(false);
}

void PopupAnimation::Pop(bool in) {
  // A missing panel is optional decoration: the fade alone still opens and closes the pop-up.
  if (!container) return;
  Engine::Transform& panel = container->GetTransform();
  // Sets the starting scale outright, so an opening grows from 0 even if the panel stood at 1.
  panel.SetLocalScale(in ? Engine::Vector3::Zero() : Engine::Vector3::One());
  // `OutBack` overshoots slightly past 1 before settling; `InBack` swells a little before
  // shrinking to 0.
  Engine::TransformTweens::LocalScale(panel, in ? Engine::Vector3::One() : Engine::Vector3::Zero(), duration)
      .SetEase(in ? Engine::Ease::OutBack : Engine::Ease::InBack);
}

}  // namespace Velkor::UI::MenuSystem
