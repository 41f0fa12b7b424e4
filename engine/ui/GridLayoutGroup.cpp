/*
 * Sets each child to the cell size and places it by its index, filling one row before starting the
 * next. The column count is either fixed or worked out from the width at each arrangement.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ScreenRect.h"

namespace Engine {

void GridLayoutGroup::Arrange(const std::vector<ScreenRect*>& children, float width) {
  std::size_t perRow = columns > 0 ? static_cast<std::size_t>(columns) : 1;
  const float step = cellSize.x + spacing.x;
  if (columns <= 0 && step > 0.0f) {
    // The last cell needs no gap after it, so one spacing is added back: width 340, padding 10,
    // cell 100 and spacing 10 give 340 / 110, floored to 3.
    const float fit = std::floor((width - padding.x + spacing.x) / step);
    // Never more than there are children, so a huge fit stays a small whole number.
    const float most = static_cast<float>(std::max<std::size_t>(children.size(), 1));
    // A width too small for one cell, or a NaN fit, keeps perRow at 1, so the division below never
    // meets zero.
    if (fit >= 1.0f) perRow = static_cast<std::size_t>(std::min(fit, most));
  }
  for (std::size_t index = 0; index < children.size(); ++index) {
    const std::size_t row = index / perRow;  // whole rows before this cell
    const std::size_t column = index % perRow;
    children[index]->size = cellSize;
    Place(*children[index],
          {static_cast<float>(column) * (cellSize.x + spacing.x), static_cast<float>(row) * (cellSize.y + spacing.y)});
  }
}

void GridLayoutGroup::Fields(FieldVisitor& visitor) {
  LayoutGroup::Fields(visitor);
  visitor("columns", columns);
  visitor("cellSize", cellSize);
  visitor("spacing", spacing);
}

}  // namespace Engine
