/*
 * Keeps the last usable window size, so the scale stays above zero and RootSize can divide by it.
 */
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Screen::SetWindowSize(float width, float height) {
  auto usable = [](float size) { return std::isfinite(size) && size > 0.0f; };
  if (usable(width) && usable(height)) _windowSize = {width, height};
}

// A 1080 x 2400 window gives min(1, 1.25) = 1.
float Screen::ScaleFactor() const {
  return std::min(_windowSize.x / ReferenceResolution.x, _windowSize.y / ReferenceResolution.y);
}

}  // namespace Engine
