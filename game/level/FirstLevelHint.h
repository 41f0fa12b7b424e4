#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {
class TextLabel;
}
namespace Velkor::SaveSystem {
class SaveDataBool;
}
namespace Ravlin::BridgeSystem {
class Bridge;
class BridgeStep;
}  // namespace Ravlin::BridgeSystem
namespace Ravlin::NumberSystem {
class CharacterNumberController;
}
namespace Ravlin::PickupSystem {
class NumberPickup;
}

namespace Ravlin::LevelSystem {

class LevelLoader;

/// The first level's hint, shown until the player's first payment: an arrow on the ground in front of the player
/// and a beacon over what to go for, with a line of text on the screen. First the nearest token the player may
/// take ("Collect your colour"); once the player has taken one and carries enough for the next step, the bridge
/// of the player's stage ("Pay the steps with your number"). The first step the player pays for ends it for
/// good: `done` is set and saved. On any other level, and once done, it switches its object off.
class FirstLevelHint final : public Engine::Component {
public:
  enum class Step { Off, Collect, Pay };

  /// Designer-set: whose level and player to follow.
  Engine::Ref<LevelLoader> levelLoader;
  /// Designer-set: the saved value that says the player has paid a step once (false at first).
  Velkor::SaveSystem::SaveDataBool* done = nullptr;
  /// Designer-set: the screen panel shown with the hint, and its text.
  Engine::Ref<Engine::SceneObject> panel;
  Engine::Ref<Engine::TextLabel> label;
  /// Designer-set: the level number it shows on, and its two texts.
  int level = 1;
  std::string collectText = "Collect your colour";
  std::string payText = "Pay the steps with your number";

  void Fields(Engine::FieldVisitor& visitor) override;

  /// What the hint points to now; `Off` while nothing is shown (before the first frame, during a fall, once the
  /// match is decided, once done).
  Step CurrentStep() const { return _step; }
  /// The place the beacon stands over, while a step shows.
  Engine::Vector3 Target() const { return _target; }

protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisabled() override;

private:
  /// Builds the arrow and the beacon and follows the player; false when there is no player to follow.
  bool Begin();
  void Show(Step step);
  bool Paused() const;
  /// The nearest shown token the player may take and that adds to its number; null when there is none.
  const PickupSystem::NumberPickup* NearestToken(Engine::Vector3 from) const;
  /// The nearest bridge leaving the player's stage; null when there is none.
  const BridgeSystem::Bridge* NearestBridge(Engine::Vector3 from) const;
  /// The price of the first step of `bridge` the player does not hold; 0 when it holds them all.
  int NextPrice(const BridgeSystem::Bridge& bridge) const;
  void Place(Engine::Vector3 from, Engine::Vector3 target);
  void OnTokenCollected(int amount);
  void OnStepPaid(BridgeSystem::BridgeStep& step);

  Engine::Ref<NumberSystem::CharacterNumberController> _player;
  std::vector<Engine::Ref<PickupSystem::NumberPickup>> _tokens;
  Engine::Ref<Engine::SceneObject> _arrow;
  Engine::Ref<Engine::SceneObject> _beacon;
  Step _step = Step::Off;
  Engine::Vector3 _target;
  bool _collected = false;
};

}  // namespace Ravlin::LevelSystem
