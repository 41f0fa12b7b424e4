#pragma once

#include <span>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"

namespace Engine {

class Transform;

/// Tweens of a transform on its world's tween engine. Their target is the transform (so
/// `Tweens::Kill(&transform)` stops them), and they end silently when its object is destroyed.
namespace TransformTweens {

Tween Position(Transform& transform, Vector3 end, float duration);
Tween LocalPosition(Transform& transform, Vector3 end, float duration);
/// Turns the shorter way round.
Tween Rotation(Transform& transform, Quaternion end, float duration);
Tween LocalRotation(Transform& transform, Quaternion end, float duration);
Tween LocalScale(Transform& transform, Vector3 end, float duration);
/// Swings the local scale around its value at the start and settles back on it (see `Tweens::Punch`).
Tween PunchScale(Transform& transform, Vector3 strength, float duration, int vibrato = 10, float elasticity = 1.0f);
/// Moves the world position along the path through `points` (see `Tweens::Path`).
Tween Path(Transform& transform, std::span<const Vector3> points, float duration, PathType type = PathType::Linear,
           int subdivisions = 5);

}  // namespace TransformTweens

}  // namespace Engine
