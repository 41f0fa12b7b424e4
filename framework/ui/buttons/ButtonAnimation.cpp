#include "framework/ui/buttons/ButtonAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/World.h"

namespace Velkor::UI::AnimationSystem {

namespace {
constexpr float Duration = 0.2f;
}  // namespace

// Earlier tweens are left running when a new one starts, except that a tap stops the hover's, so its swing settles on
// the rest size.

void ButtonAnimation::OnPointerEnter(const Engine::PointerEventData&) {
  Engine::TransformTweens::LocalScale(GetTransform(), Engine::Vector3::One() * 1.1f, Duration)
      .SetEase(Engine::Ease::OutBack)
      .SetUpdate(true);
}

void ButtonAnimation::OnPointerExit(const Engine::PointerEventData&) {
  Engine::TransformTweens::LocalScale(GetTransform(), Engine::Vector3::One(), Duration)
      .SetEase(Engine::Ease::InBack)
      .SetUpdate(true);
}

void ButtonAnimation::OnPointerClick(const Engine::PointerEventData&) {
  // The hover tweens would pull the swing off its rest size: a tapped button would stay a little enlarged.
  World().Tweens().Kill(&GetTransform());
  GetTransform().SetLocalScale(Engine::Vector3::One());
  Engine::TransformTweens::PunchScale(GetTransform(), Engine::Vector3::One() * 0.1f, Duration, 10, 1.0f)
      .SetUpdate(true);
}

// A tween that outlived the button would go on writing to its transform.
void ButtonAnimation::OnDestroyed() { World().Tweens().Kill(&GetTransform()); }

}  // namespace Velkor::UI::AnimationSystem
