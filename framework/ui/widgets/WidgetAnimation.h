#pragma once

#include "engine/core/Component.h"
#include "framework/ui/widgets/IUIAnimationHandler.h"

namespace Velkor::UI::WidgetSystem {

/// The plain widget animation: the object's scale grows from 0 to 1, or shrinks from 1 to 0, over 0.25
/// seconds of game time (it stands still while the game is paused).
class WidgetAnimation : public Engine::Component, public AnimationSystem::IUIAnimationHandler {
public:
  static constexpr float Duration = 0.25f;

  void OpenAnimation(std::function<void()> onComplete = {}) override;
  void CloseAnimation(std::function<void()> onComplete = {}) override;
  void StopAnimation() override;

private:
  void ScaleFromTo(float from, float to, std::function<void()> onComplete);
};

}  // namespace Velkor::UI::WidgetSystem
