/*
 * Makes tweens that read and write one property of a transform through its world's `Tweens`. Each
 * function passes callbacks holding a raw transform pointer, then binds the new tween to the
 * transform's object. That binding lets `Tweens::Step` end the tween before it calls back into a
 * transform whose object is gone.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/SceneObject.h"
#include "engine/world/World.h"

namespace Engine::TransformTweens {

namespace {

Tweens& TweensOf(Transform& transform) { return transform.Object().GetWorld().Tweens(); }

// The two arguments do different work: the transform is the address that `Tweens::Kill` compares,
// while the object is what the tween tracks for its lifetime. A failed tween arrives as an empty
// handle, on which this does nothing.
Tween Targeted(Tween tween, Transform& transform) { return tween.SetTarget(&transform, &transform.Object()); }

/// A tween of one transform property. The accessors are template arguments, so the callbacks hold only the
/// transform and fit in place.
template <class T, T (Transform::*Get)() const, void (Transform::*Set)(T)>
Tween Property(Transform& transform, T end, float duration) {
  Transform* t = &transform;
  // The getter is not called here but when the tween begins to play, so a delayed tween starts
  // from the value the property has by then.
  return Targeted(TweensOf(transform).To<T>([t] { return (t->*Get)(); }, [t](T v) { (t->*Set)(v); }, end, duration),
                  transform);
}

}  // namespace

Tween Position(Transform& transform, Vector3 end, float duration) {
  return Property<Vector3, &Transform::Position, &Transform::SetPosition>(transform, end, duration);
}

Tween LocalPosition(Transform& transform, Vector3 end, float duration) {
  return Property<Vector3, &Transform::LocalPosition, &Transform::SetLocalPosition>(transform, end, duration);
}

Tween Rotation(Transform& transform, Quaternion end, float duration) {
  return Property<Quaternion, &Transform::Rotation, &Transform::SetRotation>(transform, end, duration);
}

Tween LocalRotation(Transform& transform, Quaternion end, float duration) {
  return Property<Quaternion, &Transform::LocalRotation, &Transform::SetLocalRotation>(transform, end, duration);
}

Tween LocalScale(Transform& transform, Vector3 end, float duration) {
  return Property<Vector3, &Transform::LocalScale, &Transform::SetLocalScale>(transform, end, duration);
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
  // No getter is passed: a path starts at its first point, wherever the transform stands, so the
  // position jumps there when play begins.
  return Targeted(TweensOf(transform).Path([t](Vector3 v) { t->SetPosition(v); }, points, duration, type, subdivisions),
                  transform);
}

}  // namespace Engine::TransformTweens
