#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/ui/widgets/IUIAnimationHandler.h"

namespace Engine {
class ScreenGroup;
}

namespace Velkor::UI::MenuSystem {

/// The standard menu fade, on real time so it runs while the game is paused: fading in, the menu's screen group
/// reacts to input at once and its opacity goes from 0 to 1 over `duration` seconds; fading out, it stops
/// reacting at once and goes from 1 to 0.
class MenuAnimation : public Engine::Component, public AnimationSystem::IUIAnimationHandler {
public:
  /// Designer-set: the menu's screen group.
  Engine::Ref<Engine::ScreenGroup> canvasGroup;
  /// Designer-set: seconds of each fade.
  float duration = 0.5f;

  void OpenAnimation(std::function<void()> onComplete = {}) override;
  void CloseAnimation(std::function<void()> onComplete = {}) override;
  void StopAnimation() override;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  /// A hidden menu's fade stops where it stands, so its completion never arrives.
  void OnDisabled() override;

private:
  void Fade(bool in, std::function<void()> onComplete);
};

}  // namespace Velkor::UI::MenuSystem
