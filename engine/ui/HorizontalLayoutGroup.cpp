/*
 * Walks the children from left to right, placing each at the running x, which then grows by that
 * child's width plus the spacing.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/ui/ScreenRect.h"

namespace Engine {

void HorizontalLayoutGroup::Arrange(const std::vector<ScreenRect*>& children, float) {
  float x = 0.0f;
  for (ScreenRect* child : children) {
    Place(*child, {x, 0.0f});
    x += child->size.x + spacing;
  }
}

void HorizontalLayoutGroup::Fields(FieldVisitor& visitor) {
  LayoutGroup::Fields(visitor);
  visitor("spacing", spacing);
}

}  // namespace Engine
