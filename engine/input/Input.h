#pragma once

#include <array>
#include <cstddef>

#include "engine/events/Event.h"
#include "engine/math/Vector2.h"

namespace Engine {

enum class Key { LeftShift, Space, Escape, Enter, Up, Down, Left, Right, A, D, K, L, R, S, W, Count };

/// One report of the platform: a key going down or up, or where the pointer is and whether it is down.
struct InputReport {
  enum class Kind { Key, Pointer };
  Kind kind = Kind::Key;
  Engine::Key key = Engine::Key::Count;
  bool down = false;
  /// The pointer's, in window pixels from the top left.
  Vector2 position;

  bool operator==(const InputReport&) const = default;
};

/// Keys and pointer as the platform (or a test) reports them. Reports between two frames are latched when
/// the next frame begins, so a key pressed and released between frames still counts as pressed that frame.
class Input {
public:
  /// Platform side: report a key going down or up.
  void SetKey(Key key, bool down);
  /// Platform side: report the pointer (mouse or first touch), in window pixels from the top left.
  void SetPointer(bool down, Vector2 position);
  /// Either of the two above, as the report says.
  void Report(const InputReport& report);
  /// Raised with every report above as it arrives, so a run's input can be recorded and played back.
  Event<const InputReport&> onReport;

  bool GetKey(Key key) const { return _held[Index(key)]; }
  bool GetKeyDown(Key key) const { return _pressed[Index(key)]; }
  bool GetKeyUp(Key key) const { return _released[Index(key)]; }

  bool PointerHeld() const { return _pointerHeld; }
  bool PointerPressed() const { return _pointerPressed; }
  bool PointerReleased() const { return _pointerReleased; }
  /// Whether the pointer was down after the last report before this frame: with a press and a release in one
  /// frame, down means the release came first (a finger lifted and put down again), up that it came last (a tap).
  bool PointerDownNow() const { return _pointerDownNow; }
  Vector2 PointerPosition() const { return _pointerPosition; }

  /// Engine side: called once at the start of every frame.
  void BeginFrame();

private:
  static constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Count);
  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

  std::array<bool, KeyCount> _down{};
  std::array<bool, KeyCount> _pendingPressed{};
  std::array<bool, KeyCount> _pendingReleased{};
  std::array<bool, KeyCount> _held{};
  std::array<bool, KeyCount> _pressed{};
  std::array<bool, KeyCount> _released{};
  bool _pointerDown = false;
  bool _pendingPointerPressed = false;
  bool _pendingPointerReleased = false;
  bool _pointerHeld = false;
  bool _pointerPressed = false;
  bool _pointerReleased = false;
  bool _pointerDownNow = false;
  Vector2 _pointerPosition;
};

}  // namespace Engine
