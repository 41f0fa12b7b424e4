#include "engine/ui/UiTweens.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenGroup.h"
#include "engine/ui/ScreenRect.h"
#include "engine/world/World.h"

namespace Engine::UiTweens {

namespace {

/// A tween of one field of a component, targeting the component.
template <class T, class Owner>
Tween FieldTween(Owner& owner, T Owner::*field, T end, float duration) {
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

Tween Size(ScreenRect& rect, Vector2 end, float duration) { return FieldTween(rect, &ScreenRect::size, end, duration); }

Tween Fade(ScreenGroup& group, float end, float duration) {
  return FieldTween(group, &ScreenGroup::alpha, end, duration);
}

Tween Color(Graphic& graphic, Engine::Color end, float duration) {
  return FieldTween(graphic, &Graphic::color, end, duration);
}

}  // namespace Engine::UiTweens
