/*
 * Runs the base menu's opening first, then starts the title entrance and the pay count, skipping
 * either one when its reference is unset.
 */
#include "game/ui/WinMenu.h"

#include "engine/ui/ScreenRect.h"
#include "game/ui/TitleStretch.h"
#include "game/ui/WinRewardDisplay.h"

namespace Ravlin::UI {

void WinMenu::Fields(Engine::FieldVisitor& visitor) {
  Menu::Fields(visitor);
  visitor("winLabel", winLabel);
  visitor("rewardDisplay", rewardDisplay);
}

void WinMenu::OpenWidget(bool force) {
  Menu::OpenWidget(force);
  if (winLabel) StretchTitle(*winLabel);
  if (rewardDisplay) rewardDisplay->Play();
}

}  // namespace Ravlin::UI
