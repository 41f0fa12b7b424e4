#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
}

namespace Ravlin::NumberSystem {
class CharacterNumberController;
}

namespace Ravlin::LevelSystem {

class Level;

/// The row of stage markers: how far the player and the leading rival have come. The player's markers are lit
/// up to the player's current stage index; the rivals' mark shows under the furthest stage any rival has entered,
/// in that rival's team colour.
class LevelUI final : public Engine::Component {
public:
  /// One marker per stage, in playing order.
  std::vector<Engine::Ref<Engine::Image>> stages;
  /// Optional: one rival mark per stage, in playing order.
  std::vector<Engine::Ref<Engine::Image>> rivalStages;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

private:
  void Show(int index);
  void ShowRival(int index, const NumberSystem::CharacterNumberController* rival);
  /// The rival that has entered the furthest stage (the first to enter it), and that stage's index; null and 0
  /// before any rival has left the first stage.
  const NumberSystem::CharacterNumberController* LeadingRival(int& stageIndex) const;

  Engine::Ref<Level> _level;
  bool _subscribed = false;
  int _rivalIndex = -1;
};

}  // namespace Ravlin::LevelSystem
