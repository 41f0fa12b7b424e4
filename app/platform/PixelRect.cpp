/*
 * Builds window-pixel rectangles, either from the bounds of a layout rectangle's corners or from
 * the overlap of two existing ones.
 */
#include "app/platform/PixelRect.h"

#include <algorithm>

#include "engine/ui/ScreenRect.h"

namespace App {

PixelRect PixelRect::Of(const Engine::ScreenRect& rect, float screenHeight) {
  const auto corners = rect.ScreenCorners();
  float left = corners[0].x;
  float right = corners[0].x;
  float bottom = corners[0].y;
  float top = corners[0].y;
  for (const Engine::Vector2& corner : corners) {
    left = std::min(left, corner.x);
    right = std::max(right, corner.x);
    bottom = std::min(bottom, corner.y);
    top = std::max(top, corner.y);
  }
  // Flips y: a top edge at 700 on a screen 960 tall gives y = 260.
  return {left, screenHeight - top, right - left, top - bottom};
}

PixelRect PixelRect::Overlap(const PixelRect& a, const PixelRect& b) {
  const float left = std::max(a.x, b.x);
  const float top = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width);
  const float bottom = std::min(a.y + a.height, b.y + b.height);
  // Spans 0 to 10 and 20 to 30 give left 20 and right 10; the clamp turns that -10 into width 0.
  return {left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)};
}

}  // namespace App
