#pragma once

namespace Engine {

/// Easing curves: each maps the played fraction of a tween (0 to 1) to the fraction of the way covered.
/// Back and elastic curves overshoot past 0 or 1 on their way.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// The easing of every tween that does not choose its own.
inline constexpr Ease DefaultEase = Ease::OutQuad;

/// The curve's value at `t`, which is clamped to [0, 1] (NaN counts as 0). 0 maps to 0 and 1 to 1 exactly.
float Evaluate(Ease ease, float t);

}  // namespace Engine
