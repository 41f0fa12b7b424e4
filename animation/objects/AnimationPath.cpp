/*
 * Places the object on the first point and starts an endlessly looping path tween, holding its
 * handle so that the next enabling can stop it.
 */
#include "animation/objects/AnimationPath.h"

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"
#include "engine/tween/TransformTweens.h"

namespace Lumora::Modules::AnimationSystem {

Engine::TweenPath AnimationPath::GetPath() const {
  Engine::TweenPath path;
  path.Build(pathType, points, subdivisionXSegment);
  return path;
}

void AnimationPath::OnEnabled() {
  // Comes before the empty check, so a list emptied since the last enabling also ends the old
  // trip.
  _trip.Kill();
  if (points.empty()) {
    World().Log().Error("AnimationPath on " + Object().Name() + ": no points; the object does not move");
    return;
  }
  Engine::Transform& transform = GetTransform();
  transform.SetPosition(points.front());
  // The time covers the whole path, so a longer path means faster travel; -1 loops without end.
  _trip = Engine::TransformTweens::Path(transform, points, TripSeconds, pathType, subdivisionXSegment)
              .SetLoops(-1, Engine::LoopType::Restart);
}

void AnimationPath::Fields(Engine::FieldVisitor& visitor) {
  visitor("pathType", pathType);
  visitor("subdivisionXSegment", subdivisionXSegment);
  visitor("points", points);
}

}  // namespace Lumora::Modules::AnimationSystem
