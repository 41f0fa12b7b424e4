#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Graphic;
class ScreenGroup;
class ScreenRect;

/// Tweens of screen elements on their world's tween engine. The target of each is the component it changes
/// (so `Tweens::Kill(&group)` stops a fade), and it ends silently when that component is destroyed.
namespace UiTweens {

Tween AnchoredPosition(ScreenRect& rect, Vector2 end, float duration);
/// The anchored position with depth: x and y are the anchored position, z the object's local z.
Tween AnchoredPosition3D(ScreenRect& rect, Vector3 end, float duration);
Tween Size(ScreenRect& rect, Vector2 end, float duration);
/// The group's opacity.
Tween Fade(ScreenGroup& group, float end, float duration);
/// An image's or a label's colour.
Tween Color(Graphic& graphic, Engine::Color end, float duration);

}  // namespace UiTweens

}  // namespace Engine
