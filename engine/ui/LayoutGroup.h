#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Engine {

class ScreenRect;

/// Places the active children of its object that have a `ScreenRect`, in sibling order, from the top left of its
/// own rectangle inwards by `padding` (layout units). It lays them out after every frame's steps, so children
/// copied in during a frame are in place when that frame is drawn and the next pointer arrives.
class LayoutGroup : public Component {
public:
  /// From the left and from the top.
  Vector2 padding;

  /// Places the children now.
  void LayOut();

  void Fields(FieldVisitor& visitor) override;

protected:
  void OnAfterFrame() override { LayOut(); }
  /// Places `children` in a rectangle `width` units wide.
  virtual void Arrange(const std::vector<ScreenRect*>& children, float width) = 0;
  /// Puts the child's top left corner `offset` units right of and below the group's top left corner.
  void Place(ScreenRect& child, Vector2 offset) const;

private:
  /// Kept between frames, so laying out allocates nothing once it has grown.
  std::vector<ScreenRect*> _children;
};

}  // namespace Engine
