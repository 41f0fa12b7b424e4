#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Layers.h"

namespace Engine {

/// Which pairs of the 32 object layers collide; every pair collides until told otherwise. Symmetric.
class LayerMatrix {
public:
  static constexpr int LayerCount = Engine::LayerCount;

  LayerMatrix() { _rows.fill(~std::uint32_t{0}); }

  bool Collide(int a, int b) const { return (_rows[Index(a)] >> Index(b) & 1u) != 0; }
  void SetCollide(int a, int b, bool collide) {
    const int i = Index(a);
    const int j = Index(b);
    if (collide) {
      _rows[i] |= 1u << j;
      _rows[j] |= 1u << i;
    } else {
      _rows[i] &= ~(1u << j);
      _rows[j] &= ~(1u << i);
    }
  }
  static bool IsLayer(int layer) { return Engine::IsLayer(layer); }

private:
  static int Index(int layer) { return layer & (LayerCount - 1); }

  std::array<std::uint32_t, LayerCount> _rows;
};

}  // namespace Engine
