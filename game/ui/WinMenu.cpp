/*
 * Runs the base menu's opening first and then the shared title stretch, which is skipped without a
 * label.
 */
#include "game/ui/WinMenu.h"

#include "engine/ui/ScreenRect.h"
#include "game/ui/TitleStretch.h"

namespace Ravlin::UI {

void WinMenu::Fields(Engine::FieldVisitor& visitor) {
  Menu::Fields(visitor);
  visitor("winLabel", winLabel);
}

void WinMenu::OpenWidget(bool force) {
  Menu::OpenWidget(force);
  if (winLabel) StretchTitle(*winLabel);
}

}  // namespace Ravlin::UI
