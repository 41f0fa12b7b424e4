/*
 * Looks for a character among the parents of whatever touches the volume, logs the result and
 * forces its health to die; without a character or a health, only the log line remains.
 */
#include "game/core/Shredder.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/world/World.h"
#include "game/core/Character.h"
#include "game/core/Health.h"

namespace Ravlin::Core {

void Shredder::OnContactBegin(Engine::Collider& other) {
  auto* character = other.GetInParents<Character>();
  World().Log().Info(character != nullptr ? "Shredder: " + character->Object().Name() : "Shredder: no character");
  if (character != nullptr && character->health) character->health->ForceDie();
}

}  // namespace Ravlin::Core
