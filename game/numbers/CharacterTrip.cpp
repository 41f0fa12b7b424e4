/*
 * Settles a touch between two characters by comparing their numbers. The early returns change
 * nothing; after them the smaller character is asked to fall, and only a granted fall goes on to
 * take the 1 and push the larger back.
 */
#include "game/numbers/CharacterTrip.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/core/Character.h"
#include "game/numbers/CharacterNumberController.h"

namespace Ravlin::Core {

namespace {
constexpr float KnockBackSpeed = 15.0f;
}

void CharacterTrip::Fields(Engine::FieldVisitor& visitor) {
  visitor("character", character);
  visitor("numberController", numberController);
}

void CharacterTrip::OnContactBegin(Engine::Collider& other) {
  auto* otherCharacter = other.GetInChildren<Character>();
  // Only this component's own character is tested for falling here; a smaller opponent that is
  // already down is left to the SetFall call below.
  if (otherCharacter == nullptr || !character || !numberController || otherCharacter == character.Get() ||
      character->IsFalling()) {
    return;
  }
  auto* otherNumber = otherCharacter->Get<NumberSystem::CharacterNumberController>();
  if (otherNumber == nullptr || otherNumber->CurrentNumber() == numberController->CurrentNumber()) return;
  const bool ownIsSmaller = numberController->CurrentNumber() < otherNumber->CurrentNumber();
  Character& smaller = ownIsSmaller ? *character : *otherCharacter;
  Character& larger = ownIsSmaller ? *otherCharacter : *character;
  NumberSystem::CharacterNumberController& smallerNumber = ownIsSmaller ? *numberController : *otherNumber;
  // False only when it can fall and already falls: a character that cannot fall still loses one.
  if (!smaller.SetFall(true, false)) return;
  smallerNumber.RemoveNumber(1);
  // The push runs against the larger one's own facing, not away from the point of contact.
  larger.KnockBack(larger.GetTransform().Forward() * -KnockBackSpeed);
}

}  // namespace Ravlin::Core
