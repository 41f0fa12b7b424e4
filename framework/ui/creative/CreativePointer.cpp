/*
 * Draws a hand that trails the pointer and marks each press with a ring, all driven from the frame
 * callback. A frame reads the input, eases the hand's opacity and place towards their goals, then
 * on a press or release swaps the hand images. Rings are a pool used in rotation through
 * `_clickIndex`, and their tweens run outside the frame callback, so disabling has to end them.
 */
#include "framework/ui/creative/CreativePointer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiTweens.h"
#include "engine/world/World.h"

namespace Velkor::CreativeSystem {

void CreativePointer::Fields(Engine::FieldVisitor& visitor) {
  visitor("demonstration", demonstration);
  visitor("showOnlyWhenHold", showOnlyWhenHold);
  visitor("fadeSpeed", fadeSpeed);
  visitor("moveSpeed", moveSpeed);
  visitor("pointer", pointer);
  visitor("showClicks", showClicks);
  visitor("clicks", clicks);
  visitor("fadeOutColor", fadeOutColor);
  visitor("clickMaxScale", clickMaxScale);
  visitor("axis", axis);
  visitor("offset", offset);
  visitor("handIdle", handIdle);
  visitor("handDown", handDown);
}

void CreativePointer::OnEnabled() {
  // No other method checks `demonstration`, so it has to be set before the object is enabled.
  if (!demonstration) Object().SetActive(false);
}

void CreativePointer::OnDisabled() {
  // Colour is tweened on the image and scale on its transform, so each ring has two targets to
  // kill.
  for (const Engine::Ref<Engine::Image>& ring : clicks) {
    if (!ring) continue;
    World().Tweens().Kill(ring.Get());
    World().Tweens().Kill(&ring->GetTransform());
  }
}

void CreativePointer::OnFrame() {
  const Engine::Input& input = World().Input();
  const float step = World().Time().FixedDeltaTime();
  // The platform reports the pointer from the window's top left; screen elements are placed from its bottom left.
  const Engine::Vector2 screen = World().Screen().WindowToScreen(input.PointerPosition());
  if (pointer) {
    if (showOnlyWhenHold) {
      const float target = input.PointerHeld() ? 1.0f : 0.0f;
      // Closes a share of the gap each frame: with `fadeSpeed` 20 and a step of 0.02 the share is
      // 0.4, so opacity goes 0, 0.4, 0.64. The clamp prevents overshoot.
      pointer->alpha += (target - pointer->alpha) * std::clamp(fadeSpeed * step, 0.0f, 1.0f);
    }
    if (auto* hand = pointer->Get<Engine::ScreenRect>()) {
      const Engine::Vector2 goal = Engine::Vector2::Scale(screen, axis) + offset;
      const Engine::Vector2 now = hand->PivotOnScreen();
      hand->MovePivotTo(now + (goal - now) * std::clamp(moveSpeed * step, 0.0f, 1.0f));
    }
  }
  if (input.PointerPressed()) {
    ShowHand(true);
    if (showClicks) Ring(screen);
  } else if (input.PointerReleased()) {
    ShowHand(false);
  }
}

void CreativePointer::ShowHand(bool pressing) {
  if (handIdle) handIdle->Object().SetActive(!pressing);
  if (handDown) handDown->Object().SetActive(pressing);
}

void CreativePointer::Ring(Engine::Vector2 screenPosition) {
  // Also keeps the modulo below from dividing by zero.
  if (clicks.empty()) return;
  if (Engine::Image* ring = clicks[static_cast<std::size_t>(_clickIndex)].Get()) {
    ring->Object().SetActive(true);
    Engine::Transform& place = ring->GetTransform();
    // A ring that comes round again within a second is still animating; its old tweens would
    // compete with the new ones.
    World().Tweens().Kill(ring);
    World().Tweens().Kill(&place);
    // Screen elements take only their scale and rotation from the transform; their place is the rectangle's.
    if (auto* rect = ring->Get<Engine::ScreenRect>()) rect->MovePivotTo(screenPosition);
    Engine::TransformTweens::LocalScale(place, Engine::Vector3::One() * clickMaxScale, 1.0f)
        .From(Engine::Vector3::Zero())
        .SetUpdate(true);
    Engine::UiTweens::Color(*ring, fadeOutColor, 0.5f).From(Engine::Color::White()).SetUpdate(true);
  }
  // Advances even when the slot is unassigned, so an empty slot skips one ring and does not block
  // the others.
  _clickIndex = (_clickIndex + 1) % static_cast<int>(clicks.size());
}

}  // namespace Velkor::CreativeSystem
