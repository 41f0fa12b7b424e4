/*
 * Folds the groups over an element into one state, a group at a time. StateOf climbs from the
 * element while the pointer's hit test descends from the root; both work because products and ands
 * do not depend on order.
 */
#include "engine/ui/ScreenGroup.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"

namespace Engine {

ScreenGroupState ScreenGroupState::Under(const ScreenGroup* group) const {
  if (group == nullptr || !group->Enabled()) return *this;
  // A non-finite opacity counts as opaque instead of spoiling the product.
  const float opacity = std::isfinite(group->alpha) ? Mathf::Clamp01(group->alpha) : 1.0f;
  return {alpha * opacity, interactable && group->interactable, blocksRaycasts && group->blocksRaycasts};
}

void ScreenGroup::Fields(FieldVisitor& visitor) {
  visitor("alpha", alpha);
  visitor("interactable", interactable);
  visitor("blocksRaycasts", blocksRaycasts);
}

ScreenGroupState ScreenGroup::StateOf(const SceneObject& object) {
  ScreenGroupState state;
  for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) state = state.Under(at->Get<ScreenGroup>());
  return state;
}

}  // namespace Engine
