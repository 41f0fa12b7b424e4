#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/menus/MenuAnimation.h"

namespace Engine {
class ScreenRect;
}

namespace Velkor::UI::MenuSystem {

/// A pop-up's animation: the menu fade on real time, and its panel popping in and out on game time, so a
/// pop-up opened while the game is paused fades in with its panel at scale 0 until time runs again. The
/// completion belongs to the fade; hiding the pop-up stops the fade, not the panel's pop.
class PopupAnimation : public MenuAnimation {
public:
  /// Designer-set: the rectangle of the pop-up's panel.
  Engine::Ref<Engine::ScreenRect> container;

  void OpenAnimation(std::function<void()> onComplete = {}) override;
  void CloseAnimation(std::function<void()> onComplete = {}) override;

  void Fields(Engine::FieldVisitor& visitor) override;

private:
  void Pop(bool in);
};

}  // namespace Velkor::UI::MenuSystem
