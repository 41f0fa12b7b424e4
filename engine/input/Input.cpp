/*
 * Turns reports that may arrive at any moment between frames into key and pointer states that hold
 * for a whole frame. The setters keep the live state and latch each change, and BeginFrame
 * publishes both and clears the latches. The pointer's position is not latched and shows at once.
 */
#include "engine/input/Input.h"

namespace Engine {

void Input::SetKey(Key key, bool down) {
  // Pointer reports carry Count as their key; as an index it would lie one past the arrays.
  if (key == Key::Count) return;
  std::size_t i = Index(key);
  if (down && !_down[i]) _pendingPressed[i] = true;
  if (!down && _down[i]) _pendingReleased[i] = true;
  _down[i] = down;
  onReport.Raise({InputReport::Kind::Key, key, down, {}});
}

void Input::SetPointer(bool down, Vector2 position) {
  if (down && !_pointerDown) _pendingPointerPressed = true;
  if (!down && _pointerDown) _pendingPointerReleased = true;
  _pointerDown = down;
  _pointerPosition = position;
  onReport.Raise({InputReport::Kind::Pointer, Key::Count, down, position});
}

void Input::Report(const InputReport& report) {
  if (report.kind == InputReport::Kind::Key) {
    SetKey(report.key, report.down);
  } else {
    SetPointer(report.down, report.position);
  }
}

void Input::BeginFrame() {
  for (std::size_t i = 0; i < KeyCount; ++i) {
    _pressed[i] = _pendingPressed[i];
    _released[i] = _pendingReleased[i];
    // A key tapped between frames is already up here, so its press makes it held for this one
    // frame.
    _held[i] = _down[i] || _pressed[i];
    _pendingPressed[i] = false;
    _pendingReleased[i] = false;
  }
  _pointerPressed = _pendingPointerPressed;
  _pointerReleased = _pendingPointerReleased;
  _pointerHeld = _pointerDown || _pointerPressed;
  _pointerDownNow = _pointerDown;
  _pendingPointerPressed = false;
  _pendingPointerReleased = false;
}

}  // namespace Engine
