/*
 * Expands one 64-bit seed into four state words and derives the float and int draws from the same
 * sequence. An added or dropped draw therefore shifts the results that follow it.
 */
#include "engine/math/Random.h"

namespace Engine {

namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// k must lie in 1 to 63, since a shift by 64 is undefined.
std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(std::uint64_t seed) {
  // SplitMix advances the seed by reference, so each word comes from a different step.
  for (auto& word : _state) word = SplitMix(seed);
}

std::uint64_t Random::Next() {
  // xoshiro256**: fast, well distributed and the same on every platform.
  const std::uint64_t result = RotateLeft(_state[1] * 5, 7) * 9;
  // Taken before _state[1] is changed below.
  const std::uint64_t t = _state[1] << 17;
  _state[2] ^= _state[0];
  _state[3] ^= _state[1];
  _state[1] ^= _state[2];
  _state[0] ^= _state[3];
  _state[2] ^= t;
  _state[3] = RotateLeft(_state[3], 45);
  return result;
}

// The top 24 bits fit a float exactly, and the largest value divides to exactly 1.
float Random::Value() { return static_cast<float>(Next() >> 40) / static_cast<float>((1ULL << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int maxExclusive) {
  // An empty range consumes no draw.
  if (maxExclusive <= min) return min;
  // Widened first, because the span of two ints can overflow an int.
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

}  // namespace Engine
