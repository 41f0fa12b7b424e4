#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Engine {

/// Base of the drawn screen elements. With `raycastTarget` the element can be hit by the pointer (when its
/// object also has a `ScreenRect`); the pointer's events then go to the first handler on it or its parents.
class Graphic : public Component {
public:
  Color color = Color::White();
  bool raycastTarget = true;

  void Fields(FieldVisitor& visitor) override;

  /// The colour to draw: `color` with its alpha multiplied by the screen groups over the element.
  Color DrawColor() const { return Faded(color); }
  /// Any colour of the element (an outline's) with its alpha multiplied by the screen groups over the element.
  Color Faded(Color original) const;
};

}  // namespace Engine
