#pragma once

namespace Engine {
class ScreenRect;
}

namespace App {

/// A rectangle in window pixels, from the top left corner.
struct PixelRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  /// The bounds of a laid-out screen rectangle, on a screen `screenHeight` pixels tall (the layout counts
  /// from the bottom left).
  static PixelRect Of(const Engine::ScreenRect& rect, float screenHeight);
  /// The part both rectangles cover; empty (zero width or height) when they do not meet.
  static PixelRect Overlap(const PixelRect& a, const PixelRect& b);
};

}  // namespace App
