#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Ravlin::NumberSystem {
class CharacterNumberController;
}

namespace Ravlin::Core {

class Character;

/// A trigger volume carried by a character that settles a collision between two characters by their numbers:
/// the smaller trips and loses 1, the larger is knocked back.
class CharacterTrip final : public Engine::Component {
public:
  Engine::Ref<Character> character;
  Engine::Ref<NumberSystem::CharacterNumberController> numberController;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnContactBegin(Engine::Collider& other) override;
};

}  // namespace Ravlin::Core
