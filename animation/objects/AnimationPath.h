#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"

namespace Lumora::Modules::AnimationSystem {

/// Sends its object along a path of world points for ever: each enabling places it on the first point and
/// starts a 5 second trip along the path, which starts over from the first point when it ends. Disabling
/// leaves the trip running.
class AnimationPath : public Engine::Component {
public:
  static constexpr float TripSeconds = 5.0f;

  Engine::PathType pathType = Engine::PathType::Linear;
  /// Pieces per segment of a curved path.
  int subdivisionXSegment = 5;
  /// World points; at least one.
  std::vector<Engine::Vector3> points;

  const std::vector<Engine::Vector3>& Points() const { return points; }
  /// The path through `points` as the trip follows it.
  Engine::TweenPath GetPath() const;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  /// A path without points is an error line, and the object stays where it is.
  void OnEnabled() override;

private:
  /// The running trip, stopped before a new one starts so that enablings never pile up trips.
  Engine::Tween _trip;
};

}  // namespace Lumora::Modules::AnimationSystem
