/*
 * Computes easing curves from one "in" formula per family. `Evaluate` settles the ends and the
 * linear curve first, then splits the enum value into a family and a mode and mirrors or halves
 * the "in" curve as the mode asks.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {

// The order of both enums must match `Ease`, because `Evaluate` casts numbers to them.
enum class Family { Sine, Quad, Cubic, Quart, Expo, Back, Elastic, Bounce };
enum class Mode { In, Out, InOut };

// Four parabolas that meet at height 1; the later ones dip to 0.75, 0.9375 and 0.984375, so each
// bounce is smaller.
float BounceOut(float t) {
  constexpr float strength = 7.5625f;
  constexpr float width = 2.75f;
  if (t < 1.0f / width) return strength * t * t;
  if (t < 2.0f / width) {
    t -= 1.5f / width;
    return strength * t * t + 0.75f;
  }
  if (t < 2.5f / width) {
    t -= 2.25f / width;
    return strength * t * t + 0.9375f;
  }
  t -= 2.625f / width;
  return strength * t * t + 0.984375f;
}

/// The "in" form of each family; the "out" and "in-out" forms are built from it.
float In(Family family, float t) {
  switch (family) {
    case Family::Sine:
      return 1.0f - std::cos(t * Mathf::Pi / 2.0f);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Expo:
      // The power alone would give about 0.001 at 0, not 0.
      return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Family::Back: {
      constexpr float overshoot = 1.70158f;
      return (overshoot + 1.0f) * t * t * t - overshoot * t * t;
    }
    case Family::Elastic:
      if (t <= 0.0f || t >= 1.0f) return t;
      return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * Mathf::Pi / 3.0f));
    case Family::Bounce:
      return 1.0f - BounceOut(1.0f - t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  if (ease == Ease::Linear) return t;
  // `OutQuad` is 5, so index 4 gives family 1 (`Quad`) and mode 1 (`Out`).
  const int index = static_cast<int>(ease) - 1;
  const auto family = static_cast<Family>(index / 3);
  switch (static_cast<Mode>(index % 3)) {
    case Mode::In:
      return In(family, t);
    case Mode::Out:
      return 1.0f - In(family, 1.0f - t);
    case Mode::InOut:
      return t < 0.5f ? In(family, 2.0f * t) / 2.0f : 1.0f - In(family, 2.0f - 2.0f * t) / 2.0f;
  }
  return t;
}

}  // namespace Engine
