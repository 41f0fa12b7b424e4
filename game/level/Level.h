#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Ravlin::Core {
class Character;
}

namespace Ravlin::LevelSystem {

class Stage;

/// An ordered chain of stages; it follows the player's progress from stage to stage.
class Level final : public Engine::Component {
public:
  /// Raised when the player's current stage changes.
  Engine::Event<Stage&> OnCurrentStageChanged;
  /// Raised when the stage index changes.
  Engine::Event<int> OnCurrentStageIndexChanged;

  /// In playing order; at least one.
  std::vector<Engine::Ref<Stage>> stages;

  void Fields(Engine::FieldVisitor& visitor) override;

  Stage* CurrentStage() const { return _currentStage.Get(); }
  /// How many new stages the player has entered, never above the number of stages minus 1.
  int CurrentStageIndex() const { return _currentStageIndex; }
  int GetAllStagesCount() const { return static_cast<int>(stages.size()); }

  /// The player's first entry into `stage`; `player` is the player's controller, seen as the motor it derives
  /// from so the level needs nothing of the player's folder (it is not used).
  void OnPlayerEnterStage(Stage& stage, Core::Character* player);

protected:
  void OnCreate() override;

private:
  Engine::Ref<Stage> _currentStage;
  int _currentStageIndex = 0;
};

}  // namespace Ravlin::LevelSystem
