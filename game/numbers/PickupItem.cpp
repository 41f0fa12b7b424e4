/*
 * Hands this item to the number controller on the touching collider or its parents; any other
 * touch does nothing.
 */
#include "game/numbers/PickupItem.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/numbers/CharacterNumberController.h"

namespace Ravlin::PickupSystem {

void PickupItem::OnContactBegin(Engine::Collider& other) {
  if (auto* controller = other.GetInParents<NumberSystem::CharacterNumberController>()) controller->PickItem(*this);
}

}  // namespace Ravlin::PickupSystem
