#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Ravlin::BridgeSystem {
class BridgeStep;
}
namespace Ravlin::LevelSystem {
class BlockBurst;
class FloatingTexts;
}  // namespace Ravlin::LevelSystem
namespace Ravlin::NumberSystem {
class CharacterNumberController;
}

namespace Ravlin::Player {

/// What the player sees and feels of their own number's moments: a taken token shows its "+2" (or "−2") rising
/// from where it stood, in a burst of blocks of its colour, with a light vibration; a paid step vibrates; a step
/// the player cannot pay shows what is missing ("need 3") at its barrier. Vibrations go through the world's
/// haptics switch, so they are silent while the player has switched haptics off.
class PlayerFeedback final : public Engine::Component {
public:
  /// Designer-set: the player's number controller, and where its texts and bursts show.
  Engine::Ref<NumberSystem::CharacterNumberController> number;
  Engine::Ref<LevelSystem::FloatingTexts> texts;
  Engine::Ref<LevelSystem::BlockBurst> burst;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnEnabled() override;
  void OnDisabled() override;

private:
  void OnTokenCollected(int amount);
  void OnStepPaid(BridgeSystem::BridgeStep& step);
  void OnStepRefused(BridgeSystem::BridgeStep& step);

  Engine::Ref<NumberSystem::CharacterNumberController> _subscribed;
};

}  // namespace Ravlin::Player
