#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Every object is on one of 32 layers, 0 to 31.
constexpr int LayerCount = 32;

constexpr bool IsLayer(int layer) { return layer >= 0 && layer < LayerCount; }

/// The error line of every call given a layer out of range: "{call}: layers run from 0 to 31, not {values};
/// nothing changed".
inline std::string LayerRangeError(std::string_view call, std::string_view values) {
  return std::string(call) + ": layers run from 0 to 31, not " + std::string(values) + "; nothing changed";
}

}  // namespace Engine
