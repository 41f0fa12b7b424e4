#pragma once

#include "animation/objects/AnimationObjectComponent.h"
#include "engine/math/Vector3.h"

namespace Lumora::Modules::AnimationSystem {

/// What the parts that tween a transform share: the object whose transform they change and the two ends.
class AnimationObjectTransformComponent : public AnimationObjectComponent {
public:
  /// The object whose transform is tweened; null: the owner object.
  Engine::Ref<Engine::SceneObject> target;
  Engine::Vector3 from;
  Engine::Vector3 to = Engine::Vector3::One();

  void Setup(Engine::SceneObject& owner) override;
  void Clear() override;
  void Fields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Lumora::Modules::AnimationSystem
