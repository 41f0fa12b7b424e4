#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Graphic;
class ScreenGroup;
class ScreenRect;

/// Tweens of screen elements on their world's tween engine. The target of each is the component it changes
/// (so `Tweens::Kill(&group)` stops a fade), and it ends silently when that component is destroyed.
namespace UiTweens {

Tween AnchoredPosition(ScreenRect& rect, Vector2 end, float duration);
Tween Size(ScreenRect& rect, Vector2 end, float duration);
/// The group's opacity.
Tween Fade(ScreenGroup& group, float end, float duration);
/// An image's or a label's colour.
Tween Color(Graphic& graphic, Engine::Color end, float duration);

}  // namespace UiTweens

}  // namespace Engine
