#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
class TextLabel;
}  // namespace Engine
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
/// from just over the player's number label (clear of it, and going along with the player), in a burst of blocks of
/// its colour from where it stood, with a light vibration; a paid step vibrates; a step
/// the player cannot pay shows what is missing ("need 3") at its barrier. Vibrations go through the world's
/// haptics switch, so they are silent while the player has switched haptics off.
class PlayerFeedback final : public Engine::Component {
public:
  /// Designer-set: the player's number controller, and where its texts and bursts show.
  Engine::Ref<NumberSystem::CharacterNumberController> number;
  Engine::Ref<LevelSystem::FloatingTexts> texts;
  Engine::Ref<LevelSystem::BlockBurst> burst;
  /// Designer-set, optional: the label of the player's number; a taken token's text rises from just over it and
  /// goes along with it (without it, from over the token).
  Engine::Ref<NumberSystem::NumberLabel> numberLabel;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnEnabled() override;
  void OnDisabled() override;

private:
  void OnTokenCollected(int amount);
  void OnStepPaid(BridgeSystem::BridgeStep& step);
  void OnStepRefused(BridgeSystem::BridgeStep& step);
  /// Where a taken token's text starts from the number label `label`, seen from a camera whose up is `cameraUp`:
  /// just over it, clear of it.
  Engine::Vector3 OverNumberLabel(const Engine::TextLabel& label, Engine::Vector3 cameraUp) const;

  Engine::Ref<NumberSystem::CharacterNumberController> _subscribed;
  /// Found on the first token taken: looking for it walks the whole scene, too much for every token.
  Engine::Ref<Engine::Camera> _camera;
};

}  // namespace Ravlin::Player
