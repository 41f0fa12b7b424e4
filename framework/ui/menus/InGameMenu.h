#pragma once

#include "framework/ui/menus/Menu.h"

namespace Velkor::UI::MenuSystem {

/// The menu shown during play; it behaves exactly like `Menu`.
class InGameMenu : public Menu {
public:
  void OpenWidget(bool force = false) override { Menu::OpenWidget(force); }
};

}  // namespace Velkor::UI::MenuSystem
