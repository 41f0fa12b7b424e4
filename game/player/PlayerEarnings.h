#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/core/IGameActionEventListener.h"

namespace Ravlin::NumberSystem {
class CharacterNumberController;
}

namespace Ravlin::Player {

/// What the player's run earns: a point of the framework's main score for every token the player's character
/// takes, and, on a win, the number it carries at the finish in the money wallet. Without a score or wallets
/// module (a level on its own) nothing is earned.
class PlayerEarnings final : public Engine::Component, public Velkor::Core::IGameActionEventListener {
public:
  /// Designer-set: the player's number controller; when empty, the one on this object.
  Engine::Ref<NumberSystem::CharacterNumberController> number;

  void OnActionTriggered(Velkor::Core::GameActionType gameActionType) override;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnCreate() override;
  void OnEnabled() override;
  void OnDisabled() override;

private:
  void OnTokenCollected(int tokenNumber);
};

}  // namespace Ravlin::Player
