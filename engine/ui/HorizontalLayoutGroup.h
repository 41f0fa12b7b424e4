#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

/// Children in a row, left to right, each keeping its size, `spacing` units apart.
class HorizontalLayoutGroup : public LayoutGroup {
public:
  float spacing = 0.0f;

  void Fields(FieldVisitor& visitor) override;

protected:
  void Arrange(const std::vector<ScreenRect*>& children, float width) override;
};

}  // namespace Engine
