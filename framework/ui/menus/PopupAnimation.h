#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/ui/widgets/IUIAnimationHandler.h"

namespace Engine {
class ScreenGroup;
class ScreenRect;
}  // namespace Engine

namespace Velkor::UI::MenuSystem {

/// A pop-up's animation: the menu fade on real time, and its panel popping in and out on game time, so a
/// pop-up opened while the game is paused fades in with its panel at scale 0 until time runs again.
class PopupAnimation : public Engine::Component, public AnimationSystem::IUIAnimationHandler {
public:
  /// Designer-set: the pop-up's screen group.
  Engine::Ref<Engine::ScreenGroup> canvasGroup;
  /// Designer-set: the rectangle of the pop-up's panel.
  Engine::Ref<Engine::ScreenRect> container;
  /// Designer-set: seconds of each fade and pop.
  float duration = 0.5f;

  /// The completion belongs to the fade.
  void OpenAnimation(std::function<void()> onComplete = {}) override;
  void CloseAnimation(std::function<void()> onComplete = {}) override;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  /// A hidden pop-up's fade stops where it stands (its panel's pop does not).
  void OnDisabled() override;

private:
  void Pop(bool in);
};

}  // namespace Velkor::UI::MenuSystem
