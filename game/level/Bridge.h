#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/TeamType.h"

namespace Engine {
class MeshRenderer;
class TextLabel;
}  // namespace Engine

namespace Ravlin::BridgeSystem {

class BridgeGate;
class BridgeStep;

/// A row of priced steps from one stage to the next. It prices its steps by their place (1 for steps 1 to 9,
/// 2 for 10 to 19, ...), shows what is still locked, tints itself in the colour of the last unlocking team,
/// counts the steps each racing team holds and opens its gate when its last step is unlocked.
class Bridge final : public Engine::Component {
public:
  Engine::Ref<BridgeGate> gate;
  /// In walking order; the place sets the price.
  std::vector<Engine::Ref<BridgeStep>> allSteps;
  /// Its unlocking opens the gate; rivals aim beyond it.
  Engine::Ref<BridgeStep> lastStep;
  /// Show the summed price of the steps never unlocked ("47$").
  std::vector<Engine::Ref<Engine::TextLabel>> countText;
  /// Tinted in the colour of the team that unlocked a step last.
  std::vector<Engine::Ref<Engine::MeshRenderer>> toColorMeshes;

  void Fields(Engine::FieldVisitor& visitor) override;

  /// The price of the step at `position` (counted from 1): 1 for steps 1 to 9, 2 for 10 to 19, ...
  static int PriceOfStep(int position) { return 1 + position / StepsPerPriceRise; }
  /// What all steps of a bridge of `steps` steps cost together.
  static int PriceOf(int steps);

  BridgeStep* LastStep() const { return lastStep.Get(); }
  /// The team holding strictly more steps than each other team; `None` on any tie for the top.
  Core::TeamType GetMainTeamType() const;
  /// How many steps have been unlocked by anyone.
  int GetCountOfSteps() const { return static_cast<int>(_unlockedSteps.size()); }
  /// The steps `team` holds now (empty for `None`).
  int GetStepsOfTeam(Core::TeamType team) const;
  /// Called by a step right after it was unlocked, with the team that held it before.
  void OnStepUnlocked(BridgeStep& bridgeStep, Core::TeamType lastTeam);

protected:
  void OnCreate() override;
  void OnEnabled() override;
  void OnDisabled() override;

private:
  static constexpr int StepsPerPriceRise = 10;

  /// The list of a racing team, or null for a team that has none.
  std::vector<BridgeStep*>* StepsOf(Core::TeamType team);
  void RefreshLabels();
  void OnLastStepUnlocked(bool unlocked);

  int _maxCost = 0;
  std::vector<BridgeStep*> _unlockedSteps;
  /// Player, Team1, Team2.
  std::array<std::vector<BridgeStep*>, 3> _stepsPerTeam;
  Engine::Ref<BridgeStep> _subscribedStep;
};

}  // namespace Ravlin::BridgeSystem
