#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Ravlin::BridgeSystem {
class BridgeStep;
}
namespace Ravlin::LevelSystem {
class BlockBurst;
class FloatingTexts;
}  // namespace Ravlin::LevelSystem
namespace Ravlin::NumberSystem {
class CharacterNumberController;
class NumberLabel;
}  // namespace Ravlin::NumberSystem

namespace Ravlin::Player {

/// What the player sees and feels of their own number's moments: a taken token shows its "+2" (or "−2") rising
/// from where it stood, in a burst of blocks of its colour, with a light vibration; a paid step vibrates; a step
/// the player cannot pay shows what is missing ("need 3") at its barrier. A token's text starts beside the number label
/// over the player's head, never on it. Vibrations go through the world's
/// haptics switch, so they are silent while the player has switched haptics off.
class PlayerFeedback final : public Engine::Component {
public:
  /// Designer-set: the player's number controller, and where its texts and bursts show.
  Engine::Ref<NumberSystem::CharacterNumberController> number;
  Engine::Ref<LevelSystem::FloatingTexts> texts;
  Engine::Ref<LevelSystem::BlockBurst> burst;
  /// Designer-set, optional: the label of the player's number, which a taken token's text starts beside instead of
  /// on.
  Engine::Ref<NumberSystem::NumberLabel> numberLabel;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnEnabled() override;
  void OnDisabled() override;

private:
  void OnTokenCollected(int amount);
  void OnStepPaid(BridgeSystem::BridgeStep& step);
  void OnStepRefused(BridgeSystem::BridgeStep& step);
  /// Where a text of `text` meant for `start` begins so that, seen from the main camera, it does not cover the
  /// number label: `start` itself when it is clear, else moved sideways until it is, on its own side of the label.
  Engine::Vector3 ClearOfNumberLabel(Engine::Vector3 start, std::string_view text);

  Engine::Ref<NumberSystem::CharacterNumberController> _subscribed;
};

}  // namespace Ravlin::Player
