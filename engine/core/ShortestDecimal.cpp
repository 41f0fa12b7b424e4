#include "engine/core/ShortestDecimal.h"

#include <fmt/format.h>

#include <locale>
#include <sstream>

namespace Engine {

// Through fmt rather than std::to_chars / std::from_chars: not every standard library has them for floats
// (the WebAssembly toolchain's lacks both), and fmt's shortest form is the same text.
std::string ShortestText(float value) { return fmt::format("{}", value); }

double ShortestDecimal(float value) {
  std::istringstream text(ShortestText(value));
  text.imbue(std::locale::classic());
  double decimal = value;
  text >> decimal;
  return decimal;
}

}  // namespace Engine
