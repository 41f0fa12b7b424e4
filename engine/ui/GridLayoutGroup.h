#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

/// Children in rows of cells, left to right and then top to bottom; each child takes the cell's size.
class GridLayoutGroup : public LayoutGroup {
public:
  Vector2 cellSize{100.0f, 100.0f};
  /// Between columns (x) and rows (y).
  Vector2 spacing;
  /// Cells per row; 0 or less: as many as fit the group's width (at least one).
  int columns = 0;

  void Fields(FieldVisitor& visitor) override;

protected:
  void Arrange(const std::vector<ScreenRect*>& children, float width) override;
};

}  // namespace Engine
