/*
 * Opens as the base menu does, then starts the title's stretch if a label is set.
 */
#include "game/ui/LoseMenu.h"

#include "engine/ui/ScreenRect.h"
#include "game/ui/TitleStretch.h"

namespace Ravlin::UI {

void LoseMenu::Fields(Engine::FieldVisitor& visitor) {
  Menu::Fields(visitor);
  visitor("loseLabel", loseLabel);
}

void LoseMenu::OpenWidget(bool force) {
  Menu::OpenWidget(force);
  if (loseLabel) StretchTitle(*loseLabel);
}

}  // namespace Ravlin::UI
