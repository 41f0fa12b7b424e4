/*
 * Builds tweens from a getter and a setter that work on the live component, so each step reads and
 * writes the element itself. Single fields share FieldTween; the position with depth needs its own
 * pair, as its value is split between the rectangle and the transform.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenRect.h"
#include "engine/world/World.h"

namespace Engine::UiTweens {

namespace {

/// A tween of one field of a component, targeting the component.
template <class T, class Owner>
Tween FieldTween(Owner& owner, T Owner::*field, T end, float duration) {
  // The closures outlive this call, so they capture this pointer by value and not the reference
  // parameter.
  Owner* target = &owner;
  return owner.World()
      .Tweens()
      .template To<T>([target, field] { return target->*field; }, [target, field](T v) { target->*field = v; }, end,
                      duration)
      .SetTarget(target, target);
}

}  // namespace

Tween AnchoredPosition(ScreenRect& rect, Vector2 end, float duration) {
  return FieldTween(rect, &ScreenRect::anchoredPosition, end, duration);
}

Tween AnchoredPosition3D(ScreenRect& rect, Vector3 end, float duration) {
  ScreenRect* target = &rect;
  auto get = [target] {
    return Vector3{target->anchoredPosition.x, target->anchoredPosition.y, target->GetTransform().LocalPosition().z};
  };
  auto set = [target](Vector3 value) {
    target->anchoredPosition = {value.x, value.y};
    Transform& transform = target->GetTransform();
    // Local x and y are read afresh and written back unchanged, so the tween moves only the depth.
    const Vector3 local = transform.LocalPosition();
    transform.SetLocalPosition({local.x, local.y, value.z});
  };
  return rect.World().Tweens().To<Vector3>(get, set, end, duration).SetTarget(target, target);
}

Tween Size(ScreenRect& rect, Vector2 end, float duration) { return FieldTween(rect, &ScreenRect::size, end, duration); }

Tween Fade(ScreenGroup& group, float end, float duration) {
  return FieldTween(group, &ScreenGroup::alpha, end, duration);
}

// The type is written Engine::Color because plain `Color` names this function inside the
// namespace.
Tween Color(Graphic& graphic, Engine::Color end, float duration) {
  return FieldTween(graphic, &Graphic::color, end, duration);
}

}  // namespace Engine::UiTweens
