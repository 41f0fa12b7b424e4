#pragma once

#include <string_view>

#include "animation/objects/AnimationObjectComponentEvents.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Lumora::Modules::AnimationSystem {

/// One of the four parts of an `AnimationObject`: a tween of one property of its target from `from` to `to`,
/// played forward on `Perform` and backward on `PerformReverse`, stopped by `Clear`. A designer-set record
/// owned by the animation object; `Setup` hands it the object that carries it.
class AnimationObjectComponent {
public:
  /// Whether this part plays.
  bool isEnabled = false;
  /// Seconds.
  float duration = 0.5f;
  /// Seconds before the tween moves; the start callbacks do not wait for it.
  float delay = 0.0f;
  Engine::Ease ease = Engine::Ease::OutBack;
  /// On real time rather than game time, so the entrance of a screen opened while the game is paused plays
  /// instead of standing still at its start.
  bool realTime = false;
  AnimationObjectComponentEvents events;

  AnimationObjectComponent() = default;
  AnimationObjectComponent(const AnimationObjectComponent&) = delete;
  AnimationObjectComponent& operator=(const AnimationObjectComponent&) = delete;
  virtual ~AnimationObjectComponent() = default;

  bool IsEnabled() const { return isEnabled; }
  /// The object that carries the animation object; null before `Setup` or once it is destroyed.
  Engine::SceneObject* Owner() const { return _owner.Get(); }

  /// Keeps `owner`; a part whose target was left empty takes it from there.
  virtual void Setup(Engine::SceneObject& owner);
  /// Stops every tween of the target where it stands (no completion), then raises the clear callbacks.
  virtual void Clear() = 0;
  /// Tweens the target from `from` to `to` (the start applied at once), then raises the start callbacks.
  void Perform();
  /// Tweens the target from `to` back to `from`; no start callbacks.
  void PerformReverse();

  /// Stops this part's own tween silently: no completion and no clear callbacks.
  void Stop();

  virtual void Fields(Engine::FieldVisitor& visitor);

protected:
  /// Starts the part's tween from `from` to `to`, or back when `reverse`, through `Play`. False, with an
  /// error line, when there is no target to tween.
  virtual bool StartTween(bool reverse) = 0;
  /// Plays `tween` as this part's tween with its easing, delay and completion callbacks, in place of the
  /// one it played before (two tweens of one part would fight over the property).
  void Play(Engine::Tween tween);
  /// `Clear` on a target that is the tweens' identity; null clears nothing but still raises the callbacks.
  void ClearTweensOf(const void* target);
  /// True when the target exists; otherwise an error line naming the owner and the part.
  bool CheckTarget(bool exists, std::string_view part) const;

private:
  Engine::Ref<Engine::SceneObject> _owner;
  Engine::Tween _tween;
};

}  // namespace Lumora::Modules::AnimationSystem
