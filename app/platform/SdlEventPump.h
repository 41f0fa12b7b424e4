#pragma once

#include <SDL2/SDL.h>

#include <optional>

#include "app/platform/PixelRect.h"
#include "engine/events/Event.h"
#include "engine/input/Input.h"
#include "engine/world/World.h"

namespace App {

/// Hands SDL's events to a world: keys to its `Input`, the mouse or the first finger as its pointer (in
/// pixels from the game picture's top left), focus changes and quit to its notifications.
class SdlEventPump {
public:
  /// The engine key an SDL key stands for, if any (arrows and WASD steer, Shift, space and a few letters
  /// serve the debug shortcuts).
  static std::optional<Engine::Key> MapKey(SDL_Scancode scancode);

  /// Drains the queue. `windowPoints` is the window's size in SDL's window units (fingers report fractions
  /// of it); `pixelsPerPoint` turns those units into drawable pixels.
  void Pump(Engine::World& world, PixelRect viewport, Engine::Vector2 windowPoints, float pixelsPerPoint);

  /// The window was closed, or the system asked the game to quit.
  bool QuitReceived() const { return _quit; }
  /// A person pressed a key or touched the screen; the autopilot steps aside from then on.
  bool PersonSeen() const { return _personSeen; }
  /// Raised once, just before the first input of a person reaches the world.
  Engine::Event<> onPersonArrives;
  /// Raised after the world was told of each focus change.
  Engine::Event<bool> onFocusChanged;

private:
  void PersonArrives();
  void Pointer(Engine::World& world, bool down, float x, float y, PixelRect viewport);

  bool _quit = false;
  bool _personSeen = false;
  bool _pointerDown = false;
  SDL_FingerID _finger = 0;
  bool _fingerActive = false;
};

}  // namespace App
