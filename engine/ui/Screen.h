#pragma once

#include "engine/math/Affine2.h"
#include "engine/math/Vector2.h"

namespace Engine {

/// The window the screen interface is laid out in. Layout is made in a portrait reference resolution of
/// 1080 x 1920 units, scaled to fit the window (the smaller of its width and height ratios), so the root of
/// the layout covers the whole window and a wider or taller window gains room at its sides.
class Screen {
public:
  static constexpr Vector2 ReferenceResolution{1080.0f, 1920.0f};

  /// In pixels; sizes that are not positive finite numbers are ignored.
  void SetWindowSize(float width, float height);
  Vector2 WindowSize() const { return _windowSize; }
  /// Pixels per layout unit.
  float ScaleFactor() const;
  /// The size of the layout's root, in layout units.
  Vector2 RootSize() const { return _windowSize / ScaleFactor(); }
  /// Layout units of the root to screen pixels (origin at the bottom left, y up).
  Affine2 RootToScreen() const { return Affine2::Scaling({ScaleFactor(), ScaleFactor()}); }
  /// A window position (pixels from the top left, as the platform reports the pointer) in screen pixels.
  Vector2 WindowToScreen(Vector2 windowPosition) const { return {windowPosition.x, _windowSize.y - windowPosition.y}; }

private:
  Vector2 _windowSize = ReferenceResolution;
};

}  // namespace Engine
