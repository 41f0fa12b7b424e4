/*
 * Opens a gate by starting two tweens on each wing that is set, a shrink and a sideways slide,
 * which run side by side for the same time.
 */
#include "game/level/BridgeGate.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

namespace Ravlin::BridgeSystem {

namespace {

constexpr float OpenSeconds = 0.25f;

void OpenWing(Engine::SceneObject& wing, float localX) {
  Engine::Transform& transform = wing.GetTransform();
  Engine::TransformTweens::LocalScale(transform, Engine::Vector3::Zero(), OpenSeconds);
  // Only x is replaced, so the wing keeps its height and depth. The `OutBack` ease carries it
  // slightly past the target before it settles.
  Engine::Vector3 to = transform.LocalPosition();
  to.x = localX;
  Engine::TransformTweens::LocalPosition(transform, to, OpenSeconds).SetEase(Engine::Ease::OutBack);
}

}  // namespace

void BridgeGate::Fields(Engine::FieldVisitor& visitor) {
  visitor("object1", object1);
  visitor("object2", object2);
}

void BridgeGate::Open() {
  if (object1) OpenWing(*object1, 1.0f);
  if (object2) OpenWing(*object2, -1.0f);
}

}  // namespace Ravlin::BridgeSystem
