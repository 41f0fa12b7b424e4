/*
 * Drains SDL's event queue into a world's input and notifications. Mouse and finger events both
 * end in `Pointer`, which keeps a single pressed state for the two, while `_finger` and
 * `_fingerActive` tie the pointer to one finger until it lifts. Input that is passed on first goes
 * through `PersonArrives`, so listeners hear of a person before the world sees the key or press.
 */
#include "app/platform/SdlEventPump.h"

namespace App {

// Scancodes name positions on the keyboard, not letters, so the WASD block stays in place on other
// layouts.
std::optional<Engine::Key> SdlEventPump::MapKey(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_LSHIFT:
      return Engine::Key::LeftShift;
    case SDL_SCANCODE_SPACE:
      return Engine::Key::Space;
    case SDL_SCANCODE_ESCAPE:
      return Engine::Key::Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Engine::Key::Enter;
    case SDL_SCANCODE_UP:
      return Engine::Key::Up;
    case SDL_SCANCODE_DOWN:
      return Engine::Key::Down;
    case SDL_SCANCODE_LEFT:
      return Engine::Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Engine::Key::Right;
    case SDL_SCANCODE_A:
      return Engine::Key::A;
    case SDL_SCANCODE_D:
      return Engine::Key::D;
    case SDL_SCANCODE_K:
      return Engine::Key::K;
    case SDL_SCANCODE_L:
      return Engine::Key::L;
    case SDL_SCANCODE_R:
      return Engine::Key::R;
    case SDL_SCANCODE_S:
      return Engine::Key::S;
    case SDL_SCANCODE_W:
      return Engine::Key::W;
    default:
      return std::nullopt;
  }
}

void SdlEventPump::PersonArrives() {
  if (_personSeen) return;
  // Set before raising, so a handler that leads back here does not raise the event again.
  _personSeen = true;
  onPersonArrives.Raise();
}

// `x` and `y` are drawable pixels of the whole window; with the picture starting at x = 50, a
// press at 150 reaches the world as 100. Positions over the bars are passed on too, and may be
// negative.
void SdlEventPump::Pointer(Engine::World& world, bool down, float x, float y, PixelRect viewport) {
  _pointerDown = down;
  world.Input().SetPointer(down, Engine::Vector2{x - viewport.x, y - viewport.y});
}

void SdlEventPump::Pump(Engine::World& world, PixelRect viewport, Engine::Vector2 windowPoints, float pixelsPerPoint) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        _quit = true;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // A held key repeats its key-down event; the world gets the first one only.
        if (event.key.repeat != 0) break;
        // A key without a mapping neither reaches the world nor counts as a person.
        if (auto key = MapKey(event.key.keysym.scancode)) {
          PersonArrives();
          world.Input().SetKey(*key, event.type == SDL_KEYDOWN);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events; their mouse copies would count twice.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
        PersonArrives();
        Pointer(world, event.type == SDL_MOUSEBUTTONDOWN, static_cast<float>(event.button.x) * pixelsPerPoint,
                static_cast<float>(event.button.y) * pixelsPerPoint, viewport);
        break;
      case SDL_MOUSEMOTION:
        // Plain hovering is dropped: the mouse moves the pointer only while pressed, and not while
        // a finger holds it.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !_pointerDown || _fingerActive) break;
        Pointer(world, true, static_cast<float>(event.motion.x) * pixelsPerPoint,
                static_cast<float>(event.motion.y) * pixelsPerPoint, viewport);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const bool down = event.type != SDL_FINGERUP;
        // A second finger is ignored until the first one lifts.
        if (_fingerActive && event.tfinger.fingerId != _finger) break;
        // Without an active finger only a new touch may start; the moves and the lift of a finger
        // ignored earlier are dropped.
        if (!_fingerActive && event.type != SDL_FINGERDOWN) break;
        _fingerActive = down;
        _finger = event.tfinger.fingerId;
        PersonArrives();
        // Finger positions are fractions of the window.
        Pointer(world, down, event.tfinger.x * windowPoints.x * pixelsPerPoint,
                event.tfinger.y * windowPoints.y * pixelsPerPoint, viewport);
        break;
      }
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          const bool hasFocus = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
          world.NotifyFocusChanged(hasFocus);
          onFocusChanged.Raise(hasFocus);
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace App
