/*
 * One running offset serves both axes: _horizontal picks the axis to place along and whether a
 * child's width or height, plus spacing, advances it.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include "engine/ui/ScreenRect.h"

namespace Engine {

void LinearLayoutGroup::Arrange(const std::vector<ScreenRect*>& children, float) {
  float along = 0.0f;
  for (ScreenRect* child : children) {
    Place(*child, _horizontal ? Vector2{along, 0.0f} : Vector2{0.0f, along});
    along += (_horizontal ? child->size.x : child->size.y) + spacing;
  }
}

void LinearLayoutGroup::Fields(FieldVisitor& visitor) {
  LayoutGroup::Fields(visitor);
  visitor("spacing", spacing);
}

}  // namespace Engine
