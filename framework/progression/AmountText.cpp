#include "framework/progression/AmountText.h"

#include <cstdio>

namespace Velkor::Shared {

// Formats through `%.15g`: 0.1 + 0.2 gives "0.3", while 1e15 switches to "1e+15".
std::string AmountText(double amount) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", amount);
  return text;
}

}  // namespace Velkor::Shared
