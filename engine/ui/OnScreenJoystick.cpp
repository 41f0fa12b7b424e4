/*
 * Turns a pointer press or held keys into a deflection no longer than 1. The pointer handlers only
 * record the press and its centre; OnFrame then reads the current pointer position, updates the
 * value, moves the handle, reports press changes and shows or hides the visuals. While the pointer
 * is down, the keys are ignored.
 */
#include "engine/ui/OnScreenJoystick.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/ScreenRect.h"
#include "engine/world/World.h"

namespace Engine {

void OnScreenJoystick::Fields(FieldVisitor& visitor) {
  visitor("movementRange", movementRange);
  visitor("useKeys", useKeys);
  visitor("background", background);
  visitor("handle", handle);
}

void OnScreenJoystick::OnFirstFrame() {
  // Must be read before a press moves the background, since key input later restores this
  // position.
  if (background) _restPosition = background->anchoredPosition;
}

void OnScreenJoystick::OnPointerDown(const PointerEventData& event) {
  _pointerDown = true;
  _centre = event.position;
  if (background) background->MovePivotTo(_centre);
}

void OnScreenJoystick::OnPointerUp(const PointerEventData&) { _pointerDown = false; }

// Clears the value before ShowHandle so the handle returns to the centre, and raises onPress with
// false if the stick was pressed.
void OnScreenJoystick::OnDisabled() {
  _pointerDown = false;
  _value = Vector2::Zero();
  ShowHandle();
  SetPressed(false);
  ShowVisuals(false);
}

void OnScreenJoystick::OnFrame() {
  if (_pointerDown) {
    // Pointer positions are in pixels, so the range is scaled to match: 100 units at scale 2 make
    // 200 pixels, and a 50 pixel offset gives 0.25.
    const float range = movementRange * World().Screen().ScaleFactor();
    const Vector2 offset = World().PointerRouter().Position() - _centre;
    _value = range > 0.0f && std::isfinite(range) ? offset / range : Vector2::Zero();
  } else {
    _value = useKeys ? KeyDirection() : Vector2::Zero();
    if (_value != Vector2::Zero() && background) background->anchoredPosition = _restPosition;
  }
  // Right and Up together give (1, 1), which is shortened to about (0.71, 0.71), so diagonals are
  // no stronger than straight directions.
  if (_value.SqrMagnitude() > 1.0f) _value = _value.Normalized();
  ShowHandle();
  SetPressed(_pointerDown || _value != Vector2::Zero());
  ShowVisuals(_pressed);
}

Vector2 OnScreenJoystick::KeyDirection() const {
  const Input& input = World().Input();
  auto axis = [&](Key negative, Key negativeLetter, Key positive, Key positiveLetter) {
    const bool low = input.GetKey(negative) || input.GetKey(negativeLetter);
    const bool high = input.GetKey(positive) || input.GetKey(positiveLetter);
    // Opposite keys held together cancel out to 0.
    return (high ? 1.0f : 0.0f) - (low ? 1.0f : 0.0f);
  };
  return {axis(Key::Left, Key::A, Key::Right, Key::D), axis(Key::Down, Key::S, Key::Up, Key::W)};
}

void OnScreenJoystick::ShowHandle() {
  if (handle) handle->anchoredPosition = _value * movementRange;
}

void OnScreenJoystick::ShowVisuals(bool shown) {
  for (const Ref<ScreenRect>& visual : {background, handle}) {
    // Visuals on the stick's own object stay: hiding them would switch off the stick.
    if (visual && &visual->Object() != &Object()) visual->Object().SetActive(shown);
  }
}

void OnScreenJoystick::SetPressed(bool pressed) {
  if (pressed == _pressed) return;
  // Stored before the event is raised, so a listener that calls IsPressed sees the new state.
  _pressed = pressed;
  onPress.Raise(pressed);
}

}  // namespace Engine
