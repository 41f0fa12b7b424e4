#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/menus/Menu.h"

namespace Engine {
class ScreenRect;
}

namespace Ravlin::UI {

/// The menu of a lost level; its title stretches in every time it opens, forced or not.
class LoseMenu : public Velkor::UI::MenuSystem::Menu {
public:
  /// Designer-set: the rectangle of the title label.
  Engine::Ref<Engine::ScreenRect> loseLabel;

  void OpenWidget(bool force = false) override;

  void Fields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Ravlin::UI
