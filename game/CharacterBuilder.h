#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/GameSounds.h"
#include "game/core/TeamType.h"

namespace Engine {
class OnScreenJoystick;
class SceneObject;
class Transform;
class World;
}  // namespace Engine

namespace Ravlin::Core {
class Character;
class Health;
}  // namespace Ravlin::Core
namespace Ravlin::NumberSystem {
class CharacterNumberController;
}

namespace Ravlin {

/// The motor and number controller of a character, added to its object by a `CharacterDescription::makeParts`.
struct CharacterParts {
  Core::Character* motor = nullptr;
  NumberSystem::CharacterNumberController* number = nullptr;
};

/// What a racing character is made from.
struct CharacterDescription {
  std::string name = "Character";
  Core::TeamType team = Core::TeamType::Player;
  /// The player's character steers with `joystick` (a `PlayerController` with `PlayerInputs` and a
  /// `PlayerNumber`); any other is a rival's motor and number controller, steered from elsewhere.
  bool isPlayer = false;
  Engine::Ref<Engine::OnScreenJoystick> joystick;
  /// World position of the feet.
  Engine::Vector3 position;
  int startValue = 1;
  int priority = 0;
  /// The layers that count as ground, and the character's own layer (keep it out of `groundLayer`).
  std::uint32_t groundLayer = 1;
  int layer = 0;
  /// A dollar sign beside the digits.
  bool withDollar = true;
  /// What its number changes and refused steps sound like (give them to the player's character only: the
  /// rivals' would drown it). Silent without.
  Core::GameSounds sounds{};
  /// For a character that is not the player's: adds its own kind of motor and number controller (a rival's
  /// steering); null for the plain ones.
  CharacterParts (*makeParts)(Engine::SceneObject& object) = nullptr;
};

/// The parts of a built character.
struct BuiltCharacter {
  Engine::SceneObject* object = nullptr;
  Core::Character* motor = nullptr;
  Core::Health* health = nullptr;
  NumberSystem::CharacterNumberController* number = nullptr;
};

/// Assembles a number character: the motor, its health, its number controller, the capsule, two digit slots
/// with a set of digit templates 0 to 9 each, and the dollar sign with its animator and the hidden wearable items
/// on top of it; the player's character also earns score and money (`PlayerEarnings`). Everything is wired
/// before any of it is created, so the character starts showing its start value.
class CharacterBuilder {
public:
  static BuiltCharacter Build(Engine::World& world, const CharacterDescription& description,
                              Engine::Transform* parent = nullptr);
};

}  // namespace Ravlin
