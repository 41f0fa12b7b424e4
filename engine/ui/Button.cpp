/*
 * Pointer clicks and direct calls to Click take one path, where onClick is raised only if the
 * button's flag, its active state and its screen groups allow it.
 */
#include "engine/ui/Button.h"

#include "engine/ui/ScreenGroup.h"

namespace Engine {

void Button::Fields(FieldVisitor& visitor) {
  visitor("interactable", interactable);
  visitor("image", image);
}

bool Button::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && ScreenGroup::StateOf(Object()).interactable;
}

void Button::Click() {
  if (IsInteractable()) onClick.Raise();
}

void Button::OnPointerClick(const PointerEventData&) { Click(); }

}  // namespace Engine
