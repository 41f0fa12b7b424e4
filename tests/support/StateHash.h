#pragma once

#include <cmath>
#include <cstdint>

#include "engine/math/Vector3.h"

namespace Testing {

/// FNV-1a over the values fed to it, for determinism tests. Floats are rounded to steps of 1/`stepsPerUnit`
/// first, so the hash stays put where compilers order float operations differently, while any change of
/// behaviour still moves it.
class StateHash {
public:
  explicit StateHash(float stepsPerUnit) : _stepsPerUnit(stepsPerUnit) {}

  void Add(std::uint64_t value) {
    for (int byte = 0; byte < 8; ++byte) {
      _value ^= (value >> (byte * 8)) & 0xffu;
      _value *= 1099511628211u;
    }
  }
  void Add(std::int64_t value) { Add(static_cast<std::uint64_t>(value)); }
  void Add(float value) { Add(static_cast<std::int64_t>(std::llround(value * _stepsPerUnit))); }
  void Add(Engine::Vector3 value) {
    Add(value.x);
    Add(value.y);
    Add(value.z);
  }
  std::uint64_t Value() const { return _value; }

private:
  float _stepsPerUnit;
  std::uint64_t _value = 14695981039346656037u;
};

}  // namespace Testing
