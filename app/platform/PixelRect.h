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
};

}  // namespace App
