#pragma once

#include "animation/objects/AnimationObjectComponent.h"
#include "engine/math/Vector3.h"
#include "engine/ui/ScreenRect.h"

namespace Lumora::Modules::AnimationSystem {

/// Moves a screen element's anchored position (x, y; z is the object's local depth).
class AnimationObjectMove final : public AnimationObjectComponent {
public:
  /// Null: the rectangle of the owner object.
  Engine::Ref<Engine::ScreenRect> target;
  Engine::Vector3 from;
  Engine::Vector3 to = Engine::Vector3::One();

  void Setup(Engine::SceneObject& owner) override;
  void Clear() override;
  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  bool StartTween(bool reverse) override;
};

}  // namespace Lumora::Modules::AnimationSystem
