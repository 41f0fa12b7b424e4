/*
 * Opening and closing are one scale tween run in opposite directions, with the caller's callback
 * attached as its completion.
 */
#include "framework/ui/widgets/WidgetAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/World.h"

namespace Velkor::UI::WidgetSystem {

void WidgetAnimation::OpenAnimation(std::function<void()> onComplete) {
  ScaleFromTo(0.0f, 1.0f, std::move(onComplete));
}

void WidgetAnimation::CloseAnimation(std::function<void()> onComplete) {
  ScaleFromTo(1.0f, 0.0f, std::move(onComplete));
}

// Found by its transform, the tween needs no stored handle.
void WidgetAnimation::StopAnimation() { World().Tweens().Kill(&GetTransform()); }

void WidgetAnimation::ScaleFromTo(float from, float to, std::function<void()> onComplete) {
  Engine::Transform& transform = GetTransform();
  // Set before the tween exists, so the motion covers the full range whatever scale was left.
  transform.SetLocalScale(Engine::Vector3::One() * from);
  Engine::Tween tween = Engine::TransformTweens::LocalScale(transform, Engine::Vector3::One() * to, Duration);
  if (onComplete) tween.OnComplete(std::move(onComplete));
}

}  // namespace Velkor::UI::WidgetSystem
