/*
 * Collects the active children that have a ScreenRect and hands them, with the group's own width,
 * to the subclass's Arrange, which positions them through Place.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ScreenRect.h"

namespace Engine {

void LayoutGroup::LayOut() {
  _children.clear();
  for (const auto& child : Object().Children()) {
    if (!child->ActiveSelf()) continue;
    if (auto* rect = child->Get<ScreenRect>()) _children.push_back(rect);
  }
  const ScreenRect* own = Get<ScreenRect>();
  // A group without its own ScreenRect still arranges its children, with width 0.
  float width = 0.0f;
  if (own != nullptr) {
    const ScreenLayout layout = own->Layout();
    width = layout.max.x - layout.min.x;
  }
  Arrange(_children, width);
}

void LayoutGroup::Place(ScreenRect& child, Vector2 offset) const {
  child.anchorMin = {0.0f, 1.0f};
  child.anchorMax = {0.0f, 1.0f};
  child.pivot = {0.0f, 1.0f};
  // Y points up, so moving down is negative: padding.y 10 and offset.y 110 give -120.
  child.anchoredPosition = {padding.x + offset.x, -(padding.y + offset.y)};
}

void LayoutGroup::Fields(FieldVisitor& visitor) { visitor("padding", padding); }

}  // namespace Engine
