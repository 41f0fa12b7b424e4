#pragma once

#include "animation/objects/AnimationObjectComponent.h"
#include "engine/ui/ScreenGroup.h"

namespace Lumora::Modules::AnimationSystem {

/// Fades a screen group's opacity.
class AnimationObjectFade final : public AnimationObjectComponent {
public:
  /// Null: the first screen group on the owner object or its active descendants.
  Engine::Ref<Engine::ScreenGroup> canvasGroup;
  float from = 0.0f;
  float to = 1.0f;

  void Setup(Engine::SceneObject& owner) override;
  void Clear() override;
  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  bool StartTween(bool reverse) override;
};

}  // namespace Lumora::Modules::AnimationSystem
