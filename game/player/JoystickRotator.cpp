/*
 * Reads the stick's direction each frame and drives two independent effects from its length, the
 * group's opacity and the anchor's rotation, either of which is skipped when its reference is
 * unset.
 */
#include "game/player/JoystickRotator.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/world/World.h"

namespace Ravlin::Player {

namespace {

constexpr float ShownDeflection = 0.1f;
// Lower than the fade threshold: at a deflection of 0.05 the arrow already turns while its opacity
// still heads for 0.
constexpr float TurnedDeflection = 0.01f;
constexpr float FadePerSecond = 10.0f;

}  // namespace

void JoystickRotator::Fields(Engine::FieldVisitor& visitor) {
  visitor("joystick", joystick);
  visitor("anchor", anchor);
  visitor("canvasGroup", canvasGroup);
}

void JoystickRotator::OnFrame() {
  if (!joystick) return;
  const Engine::Vector2 direction = joystick->Direction();
  const float deflection = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  if (canvasGroup) {
    const float target = deflection > ShownDeflection ? 1.0f : 0.0f;
    canvasGroup->alpha = Engine::Mathf::Lerp(canvasGroup->alpha, target, World().Time().DeltaTime() * FadePerSecond);
  }
  // Near zero there is no usable direction, so the anchor keeps its last rotation.
  if (anchor && deflection > TurnedDeflection) {
    anchor->GetTransform().SetRotation(Engine::Quaternion::LookRotation({direction.x, direction.y, 0.0f}));
  }
}

}  // namespace Ravlin::Player
