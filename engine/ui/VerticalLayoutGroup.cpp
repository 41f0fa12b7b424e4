/*
 * Stacks children by a running offset: heights of 30 and 40 with a spacing of 10 put them at 0 and
 * 40.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/ui/ScreenRect.h"

namespace Engine {

void VerticalLayoutGroup::Arrange(const std::vector<ScreenRect*>& children, float) {
  float y = 0.0f;
  for (ScreenRect* child : children) {
    Place(*child, {0.0f, y});
    y += child->size.y + spacing;
  }
}

void VerticalLayoutGroup::Fields(FieldVisitor& visitor) {
  LayoutGroup::Fields(visitor);
  visitor("spacing", spacing);
}

}  // namespace Engine
