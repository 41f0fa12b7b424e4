#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/core/TeamType.h"

namespace Ravlin::BridgeSystem {
class Bridge;
}
namespace Ravlin::NumberSystem {
class CharacterNumberController;
}
namespace Ravlin::PickupSystem {
class PickupArea;
}

namespace Ravlin::LevelSystem {

/// A trigger volume around one play area: it records each character's first entry, shows that character's
/// team tokens, reports the player's entry to the level and tells rivals which bridge to build.
class Stage final : public Engine::Component {
public:
  /// Raised when `IsActive` changes.
  Engine::Event<bool> OnActivateEvent;
  /// Raised on each character's first entry, once it is counted in.
  Engine::Event<NumberSystem::CharacterNumberController&> OnCharacterEntered;

  bool isFirstStage = false;
  Engine::Ref<PickupSystem::PickupArea> pickupArea;
  /// The bridges leaving the stage, in designer order.
  std::vector<Engine::Ref<BridgeSystem::Bridge>> allBridges;

  void Fields(Engine::FieldVisitor& visitor) override;

  PickupSystem::PickupArea* PickupArea() const { return pickupArea.Get(); }
  /// Whether any character has entered the stage.
  bool IsActive() const { return _isActive; }
  /// Each character that entered, once, in order of first entry.
  const std::vector<Engine::Ref<NumberSystem::CharacterNumberController>>& AllCharactersInStage() const {
    return _allCharactersInStage;
  }
  /// The team of each first entry (a team may repeat); the first stage starts with the three racing teams.
  const std::vector<Core::TeamType>& AllTeamsInStage() const { return _allTeamsInStage; }

  void SetActive(bool active);
  /// The first bridge `teamType` leads; otherwise the least built one, the earliest of equals. Null, with an
  /// error line, for a stage without bridges.
  BridgeSystem::Bridge* GetBridge(Core::TeamType teamType);

protected:
  void OnCreate() override;
  /// Makes room for every character of the match, so first entries in the middle of the race allocate nothing.
  void OnFirstFrame() override;
  void OnContactBegin(Engine::Collider& other) override;

private:
  std::vector<Engine::Ref<NumberSystem::CharacterNumberController>> _allCharactersInStage;
  std::vector<Core::TeamType> _allTeamsInStage;
  bool _isActive = false;
  bool _reportedNoBridge = false;
};

}  // namespace Ravlin::LevelSystem
