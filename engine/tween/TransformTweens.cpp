#include "engine/tween/TransformTweens.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Engine::TransformTweens {

namespace {

Tweens& TweensOf(Transform& transform) { return transform.Object().GetWorld().Tweens(); }

Tween Targeted(Tween tween, Transform& transform) { return tween.SetTarget(&transform, &transform.Object()); }

}  // namespace

Tween Position(Transform& transform, Vector3 end, float duration) {
  Transform* t = &transform;
  return Targeted(TweensOf(transform).To<Vector3>([t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); },
                                                  end, duration),
                  transform);
}

Tween LocalPosition(Transform& transform, Vector3 end, float duration) {
  Transform* t = &transform;
  return Targeted(TweensOf(transform).To<Vector3>([t] { return t->LocalPosition(); },
                                                  [t](Vector3 v) { t->SetLocalPosition(v); }, end, duration),
                  transform);
}

Tween Rotation(Transform& transform, Quaternion end, float duration) {
  Transform* t = &transform;
  return Targeted(TweensOf(transform).To<Quaternion>([t] { return t->Rotation(); },
                                                     [t](Quaternion v) { t->SetRotation(v); }, end, duration),
                  transform);
}

Tween LocalRotation(Transform& transform, Quaternion end, float duration) {
  Transform* t = &transform;
  return Targeted(TweensOf(transform).To<Quaternion>([t] { return t->LocalRotation(); },
                                                     [t](Quaternion v) { t->SetLocalRotation(v); }, end, duration),
                  transform);
}

Tween LocalScale(Transform& transform, Vector3 end, float duration) {
  Transform* t = &transform;
  return Targeted(TweensOf(transform).To<Vector3>([t] { return t->LocalScale(); },
                                                  [t](Vector3 v) { t->SetLocalScale(v); }, end, duration),
                  transform);
}

Tween PunchScale(Transform& transform, Vector3 strength, float duration, int vibrato, float elasticity) {
  Transform* t = &transform;
  return Targeted(
      TweensOf(transform).Punch<Vector3>([t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); },
                                         strength, duration, vibrato, elasticity),
      transform);
}

Tween Path(Transform& transform, std::span<const Vector3> points, float duration, PathType type, int subdivisions) {
  Transform* t = &transform;
  return Targeted(TweensOf(transform).Path([t](Vector3 v) { t->SetPosition(v); }, points, duration, type, subdivisions),
                  transform);
}

}  // namespace Engine::TransformTweens
