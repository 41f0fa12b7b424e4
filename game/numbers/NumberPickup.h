#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class MeshRenderer;
class SceneObject;
}  // namespace Engine

namespace Ravlin::NumberSystem {
class CharacterNumberController;
struct TeamData;
}  // namespace Ravlin::NumberSystem

namespace Ravlin::PickupSystem {

class PickupArea;

/// A number token of one team. Taking it hides it; it pops back in on its own `respawnDelay` seconds later,
/// once it has been shown at least once. The character's number controller does the taking.
class NumberPickup : public Engine::Component {
public:
  /// Seconds a taken token stays hidden.
  float respawnDelay = 10.0f;
  /// The visible child, carrying the trigger volume, so a hidden token cannot be touched.
  Engine::Ref<Engine::SceneObject> body;
  /// Renderers given the team's material.
  std::vector<Engine::Ref<Engine::MeshRenderer>> meshRenderers;
  /// What the token is worth; 0 or less takes that much away.
  int number = 1;
  /// A character of any team may take it.
  bool canPickAnyTeam = false;

  void Fields(Engine::FieldVisitor& visitor) override;

  int Number() const { return number; }
  /// The token's team; null until it is dealt.
  const NumberSystem::TeamData* MainTeamData() const { return _mainTeamData; }
  bool PickUpEnabled() const { return _pickUpEnabled; }
  bool IsActive() const { return _isActive; }

  /// True when the token is free for all or of the character's team (shown or not).
  bool CanPick(const NumberSystem::CharacterNumberController& controller) const;
  /// Hides the token at once and answers true when `CanPick`; changes no number.
  bool Pick(const NumberSystem::CharacterNumberController& controller);
  /// Shows (with a 0.2 s pop-in unless `force`) or hides the token and restarts its respawn clock.
  void SetActive(bool value, bool force = false);
  /// Gives the token its team and material and hides it; `pickupArea` is not used.
  void InitializePickup(PickupArea* pickupArea, const NumberSystem::TeamData& teamData);

protected:
  void OnFrame() override;

private:
  const NumberSystem::TeamData* _mainTeamData = nullptr;
  bool _pickUpEnabled = false;
  bool _isActive = true;
  float _timer = 0.0f;
};

}  // namespace Ravlin::PickupSystem
