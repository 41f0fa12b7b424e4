#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// A sprite drawn over its rectangle, tinted by its colour.
class Image : public Graphic {
public:
  /// The sprite's name among the loaded sprites; empty draws a plain rectangle of the colour.
  std::string sprite;
  /// The sprite's own size in pixels, set by whoever loads the sprite.
  Vector2 nativeSize;

  void Fields(FieldVisitor& visitor) override;

  /// Makes the rectangle (on the same object) as large as the sprite's own size.
  void SetNativeSize();
};

}  // namespace Engine
