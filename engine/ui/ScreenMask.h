#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// Clips what lies below its object to the object's `ScreenRect`: the descendants are drawn only inside that
/// rectangle (its bounds on the screen) and the pointer hits them only there, so a strip of pages shows one
/// page through a window. Nested masks clip to where they overlap.
class ScreenMask : public Component {};

}  // namespace Engine
