#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

/// Children one after another along one axis, each keeping its size, `spacing` units apart: a row
/// (`HorizontalLayoutGroup`) or a column (`VerticalLayoutGroup`).
class LinearLayoutGroup : public LayoutGroup {
public:
  float spacing = 0.0f;

  void Fields(FieldVisitor& visitor) override;

protected:
  explicit LinearLayoutGroup(bool horizontal) : _horizontal(horizontal) {}
  void Arrange(const std::vector<ScreenRect*>& children, float width) override;

private:
  bool _horizontal;
};

}  // namespace Engine
