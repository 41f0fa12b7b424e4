#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/core/IGameActionEventListener.h"
#include "framework/progression/WinReward.h"

namespace Ravlin::NumberSystem {
class CharacterNumberController;
}

namespace Ravlin::Player {

/// What the player's run earns: a point of the framework's main score for every token the player's character
/// takes, and, on a win, the pay of the win reward in the money wallet: the level's reward, a bonus for every point
/// of the number carried over the finish and one for every star of the level. Without a score or wallets module
/// (a level on its own) nothing is earned.
class PlayerEarnings final : public Engine::Component, public Velkor::Core::IGameActionEventListener {
public:
  /// The asset a win pays by when `reward` is not set.
  static constexpr const char* RewardAssetName = "WinReward";

  /// Designer-set: the player's number controller; when empty, the one on this object.
  Engine::Ref<NumberSystem::CharacterNumberController> number;
  /// Designer-set: what a win pays; when empty, the asset named `RewardAssetName`.
  const Velkor::LevelsSystem::WinReward* reward = nullptr;

  /// The pay of this match's win, once it is paid.
  const std::optional<Velkor::LevelsSystem::WinReward::Pay>& PaidForTheWin() const { return _paid; }

  void OnActionTriggered(Velkor::Core::GameActionType gameActionType) override;

  void Fields(Engine::FieldVisitor& visitor) override;

protected:
  void OnCreate() override;
  void OnEnabled() override;
  void OnDisabled() override;

private:
  void OnTokenCollected(int tokenNumber);
  void PayTheWin();

  /// The level being played, as the player sees its number, taken when the match starts: the level counter has
  /// moved on by the time the win is heard here.
  std::int32_t _level = 1;
  std::optional<Velkor::LevelsSystem::WinReward::Pay> _paid;
};

}  // namespace Ravlin::Player
