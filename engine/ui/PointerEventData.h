#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

/// One pointer event, positions in screen pixels (origin at the bottom left, y up).
struct PointerEventData {
  Vector2 position;
  /// Where the pointer went down.
  Vector2 pressPosition;
  /// Movement since the previous frame.
  Vector2 delta;
  /// True from the moment the movement passed the drag threshold until release.
  bool dragging = false;
};

}  // namespace Engine
