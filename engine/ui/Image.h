#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// The outline an image is drawn in.
enum class ImageShape {
  /// The sprite over the whole rectangle.
  Rectangle,
  /// A plain rectangle of the colour with rounded corners (an image with a sprite shows its sprite instead).
  Rounded,
  /// A plain circle (an ellipse in a rectangle that is not square) of the colour (an image with a sprite shows its
  /// sprite instead, as a toast's icon does).
  Circle
};

template <>
struct EnumNames<ImageShape> {
  static constexpr std::array<std::string_view, 3> names{"Rectangle", "Rounded", "Circle"};
};

/// A sprite drawn over its rectangle, tinted by its colour.
class Image : public Graphic {
public:
  /// The sprite's name among the loaded sprites; empty draws a plain rectangle of the colour.
  std::string sprite;
  ImageShape shape = ImageShape::Rectangle;
  /// The sprite's own size in pixels, set by whoever loads the sprite.
  Vector2 nativeSize;

  void Fields(FieldVisitor& visitor) override;

  /// Makes the rectangle (on the same object) as large as the sprite's own size.
  void SetNativeSize();
};

}  // namespace Engine
