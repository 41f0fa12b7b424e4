#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"

namespace Engine {

/// Which sides of the capsule touched something during the last move.
enum class CollisionFlags : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
  return (static_cast<std::uint8_t>(flags) & static_cast<std::uint8_t>(flag)) != 0;
}

/// What a sweep met first: how far along the sweep, and the surface's normal (either way round).
struct SweepContact {
  float distance = 0.0f;
  Vector3 normal;
};

/// A surface met during a slide, as the solver settled it.
struct SlideContact {
  /// The surface's normal, facing the mover.
  Vector3 normal;
  /// `Below`: ground no steeper than the slope limit; `Above`: a ceiling; `Sides`: anything between.
  CollisionFlags side = CollisionFlags::None;
  /// How far the mover went along its sweep before it stopped at the surface.
  float travel = 0.0f;
  /// The sweep began on the surface, so the mover may stand inside it.
  bool startedOnIt = false;
};

/// The collide-and-slide of the capsule controller, apart from any collision library: it moves along a motion,
/// stops `skin` short of each surface the sweep reports, and goes on along it, a few times at most. A surface
/// steeper than the slope limit blocks a climb like an upright wall; between two surfaces only their crease is
/// free; and it never slides back against the wanted motion, which is what makes capsules shake in corners.
class SlideSolver {
public:
  static constexpr int MaxSlides = 4;
  /// Shorter leftovers end the slide.
  static constexpr float SmallestMove = 1e-6f;

  /// `skin`: the gap kept to every surface (positive); `slopeLimitDegrees`: the steepest ground (0 to 90).
  SlideSolver(float skin, float slopeLimitDegrees);

  /// The position after moving from `position` by `motion`. `sweep(from, direction, distance, contact)` answers
  /// whether something blocks a sweep of the mover from `from` along the unit `direction` within `distance`,
  /// filling `contact`; `met(contact)` hears of every surface, in the order met.
  template <class Sweep, class Met>
  Vector3 Slide(Vector3 position, Vector3 motion, Sweep&& sweep, Met&& met) const;

private:
  struct Progress {
    Vector3 motion;
    Vector3 remaining;
    Vector3 lastNormal;
    bool touched = false;
  };

  /// Settles one surface met along `direction` after `length` of remaining motion: moves `position` to it and
  /// leaves in `progress.remaining` what is left to sweep (zero when the slide ends).
  SlideContact Meet(Progress& progress, Vector3& position, Vector3 direction, float length,
                    const SweepContact& hit) const;

  float _skin;
  float _groundCosine;
};

template <class Sweep, class Met>
Vector3 SlideSolver::Slide(Vector3 position, Vector3 motion, Sweep&& sweep, Met&& met) const {
  Progress progress{motion, motion, Vector3::Zero(), false};
  for (int slide = 0; slide < MaxSlides; ++slide) {
    const float length = progress.remaining.Magnitude();
    if (length < SmallestMove) break;
    const Vector3 direction = progress.remaining / length;
    SweepContact hit;
    if (!sweep(position, direction, length + _skin, hit)) {
      position += progress.remaining;
      break;
    }
    met(Meet(progress, position, direction, length, hit));
  }
  return position;
}

}  // namespace Engine
