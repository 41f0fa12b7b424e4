#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

class ScreenRect;

/// A floating stick over a screen area (the object's `ScreenRect` with a raycast `Graphic`): where the pointer
/// goes down becomes the stick's centre, and the pointer's offset from it, up to `movementRange` layout units,
/// is the deflection. Arrow keys and W, A, S, D drive the same values while the pointer is not pressing; the
/// keys show the stick at its rest place, where the base was laid out (not where the last press left it).
class OnScreenJoystick : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
  /// Layout units the stick travels from its centre to a full deflection.
  float movementRange = 100.0f;
  bool useKeys = true;
  /// Optional visuals, shown only while the stick is pressed (their objects are set active then, inactive
  /// otherwise): the base is moved to the press point, the handle shows the deflection inside it.
  Ref<ScreenRect> background;
  Ref<ScreenRect> handle;
  /// True when the stick is pressed (pointer or keys), false when it is let go.
  Event<bool> onPress;

  void Fields(FieldVisitor& visitor) override;

  /// Deflections in [-1, 1].
  float Horizontal() const { return _value.x; }
  float Vertical() const { return _value.y; }
  /// The deflection as a vector no longer than 1.
  Vector2 Direction() const { return _value; }
  bool IsPressed() const { return _pressed; }

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;

protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisabled() override;

private:
  Vector2 KeyDirection() const;
  void SetPressed(bool pressed);
  void ShowHandle();
  void ShowVisuals(bool shown);

  Vector2 _value;
  Vector2 _centre;
  /// The base's anchored position as laid out.
  Vector2 _restPosition;
  bool _pointerDown = false;
  bool _pressed = false;
};

}  // namespace Engine
