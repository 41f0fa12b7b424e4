/*
 * Fills the registry's component table with the types a race is built from, each under a text name
 * that equals its class name without the namespace. The types come from the core match code, the
 * number code and the player's own code, and one call adds them all. The function keeps no state
 * and creates no component itself.
 */
#include "game/player/CharacterTypes.h"

#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "game/core/Character.h"
#include "game/core/Health.h"
#include "game/core/LevelManager.h"
#include "game/core/WorldCanvas.h"
#include "game/numbers/BlockModelPose.h"
#include "game/numbers/CameraFacingBody.h"
#include "game/numbers/CharacterItem.h"
#include "game/numbers/CharacterNumber.h"
#include "game/numbers/CharacterNumberController.h"
#include "game/numbers/NumberBody.h"
#include "game/numbers/NumberLabel.h"
#include "game/numbers/TeamManager.h"
#include "game/player/JoystickRotator.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerEarnings.h"
#include "game/player/PlayerFeedback.h"
#include "game/player/PlayerInputs.h"
#include "game/player/PlayerNumber.h"
#include "game/player/PlayerWorldCanvas.h"

namespace Ravlin::Player {

void RegisterCharacterTypes(Engine::Registry& registry) {
  // Bound by reference, so the entries go into the table the registry hands out and not into a
  // local copy.
  auto& components = registry.Components();
  // The text is independent of the class: renaming the class leaves it unchanged, while changing
  // the text changes the name scene files have to use.
  components.Add<Core::Character>("Character");
  components.Add<Core::Health>("Health");
  components.Add<Core::LevelManager>("LevelManager");
  components.Add<Core::WorldCanvas>("WorldCanvas");
  // The namespace is no part of the name, so a class called alike in Core and NumberSystem would
  // ask for the same text.
  components.Add<NumberSystem::TeamManager>("TeamManager");
  components.Add<NumberSystem::CharacterNumberController>("CharacterNumberController");
  components.Add<NumberSystem::CharacterNumber>("CharacterNumber");
  components.Add<NumberSystem::NumberBody>("NumberBody");
  components.Add<NumberSystem::CharacterItem>("CharacterItem");
  components.Add<NumberSystem::BlockModelPose>("BlockModelPose");
  components.Add<NumberSystem::NumberLabel>("NumberLabel");
  components.Add<NumberSystem::CameraFacingBody>("CameraFacingBody");
  components.Add<PlayerInputs>("PlayerInputs");
  components.Add<PlayerController>("PlayerController");
  components.Add<PlayerNumber>("PlayerNumber");
  components.Add<PlayerEarnings>("PlayerEarnings");
  components.Add<PlayerFeedback>("PlayerFeedback");
  components.Add<JoystickRotator>("JoystickRotator");
  components.Add<PlayerWorldCanvas>("PlayerWorldCanvas");
}

}  // namespace Ravlin::Player
