#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace Engine {

/// Children in a column, top to bottom, each keeping its size, `spacing` units apart.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
  VerticalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace Engine
