#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/menus/Menu.h"

namespace Engine {
class ScreenRect;
}

namespace Ravlin::UI {

class WinRewardDisplay;

/// The menu of a won level; every time it opens, forced or not, its title stretches in and the account of the win's
/// pay counts up.
class WinMenu : public Velkor::UI::MenuSystem::Menu {
public:
  /// Designer-set: the rectangle of the title label.
  Engine::Ref<Engine::ScreenRect> winLabel;
  /// Designer-set, optional: the account of the win's pay.
  Engine::Ref<WinRewardDisplay> rewardDisplay;

  void OpenWidget(bool force = false) override;

  void Fields(Engine::FieldVisitor& visitor) override;
};

}  // namespace Ravlin::UI
