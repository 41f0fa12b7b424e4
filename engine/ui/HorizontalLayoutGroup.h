#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace Engine {

/// Children in a row, left to right, each keeping its size, `spacing` units apart.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
  HorizontalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace Engine
