#pragma once

#include <cstdint>

namespace Engine {

/// The world's one seeded random source, so a run with a given seed is reproducible on every platform.
class Random {
public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }

  void Seed(std::uint64_t seed);
  std::uint64_t Next();
  /// A float in [0, 1].
  float Value();
  /// A float in [min, max].
  float Range(float min, float max);
  /// An int in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);

private:
  std::uint64_t _state[4] = {};
};

}  // namespace Engine
