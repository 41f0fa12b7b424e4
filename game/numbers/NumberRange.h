#pragma once

#include "engine/core/Fields.h"

namespace Ravlin::NumberSystem {

/// Bounds of a carried number: `x` the lowest, `y` the highest.
struct NumberRange {
  int x = 0;
  int y = 99;

  void Fields(Engine::FieldVisitor& visitor) {
    visitor("x", x);
    visitor("y", y);
  }
};

}  // namespace Ravlin::NumberSystem
