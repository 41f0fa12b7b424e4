#pragma once

#include <array>

#include "animation/objects/AnimationObjectFade.h"
#include "animation/objects/AnimationObjectMove.h"
#include "animation/objects/AnimationObjectRotate.h"
#include "animation/objects/AnimationObjectScale.h"
#include "engine/core/Component.h"

namespace Lumora::Modules::AnimationSystem {

/// A short entrance animation of up to four independent tweens: a move of a screen element, a rotation, a
/// scale and a fade. It plays forward every time it is enabled (so showing an element replays its entrance),
/// can be played backward on request, and stops its tweens where they stand when disabled. Parts whose
/// `isEnabled` is off are skipped.
class AnimationObject : public Engine::Component {
public:
  AnimationObjectMove move;
  AnimationObjectRotate rotate;
  AnimationObjectScale scale;
  AnimationObjectFade fade;

  /// `Perform` of each enabled part, in the order move, rotate, scale, fade.
  void Perform();
  void PerformReverse();
  void Clear();

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  /// Sets every part up, enabled or not.
  void OnCreate() override;
  void OnEnabled() override;
  void OnDisabled() override;
  /// A part's tween must not call back into a part that is gone.
  void OnDestroyed() override;

private:
  std::array<AnimationObjectComponent*, 4> Parts() { return {&move, &rotate, &scale, &fade}; }
};

}  // namespace Lumora::Modules::AnimationSystem
