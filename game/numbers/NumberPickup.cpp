/*
 * Runs a token's cycle of being dealt, shown, taken and shown again. Dealing, taking and the frame
 * clock all change visibility through SetActive, which also zeroes the clock. The first showing
 * sets _pickUpEnabled, and until then OnFrame leaves a dealt token hidden.
 */
#include "game/numbers/NumberPickup.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/World.h"
#include "game/numbers/CharacterNumberController.h"
#include "game/numbers/TeamData.h"

namespace Ravlin::PickupSystem {

namespace {
constexpr float PopInSeconds = 0.2f;
}

void NumberPickup::Fields(Engine::FieldVisitor& visitor) {
  visitor("respawnDelay", respawnDelay);
  visitor("body", body);
  visitor("meshRenderers", meshRenderers);
  visitor("number", number);
  visitor("canPickAnyTeam", canPickAnyTeam);
}

bool NumberPickup::CanPick(const NumberSystem::CharacterNumberController& controller) const {
  if (canPickAnyTeam) return true;
  // A token not yet dealt has no team, so it refuses everyone unless it is free for all.
  return _mainTeamData != nullptr && controller.TeamType() == _mainTeamData->teamType;
}

bool NumberPickup::Pick(const NumberSystem::CharacterNumberController& controller) {
  if (!CanPick(controller)) return false;
  SetActive(false, true);
  return true;
}

void NumberPickup::SetActive(bool value, bool force) {
  _timer = 0.0f;
  if (!body) {
    World().Log().Error("NumberPickup on " + Object().Name() + ": no body to show or hide");
  } else {
    body->SetActive(value);
    Engine::Transform& shape = body->GetTransform();
    // Full size is set first, so a forced show, which starts no tween, does not keep a scale left
    // by an earlier pop-in.
    shape.SetLocalScale(Engine::Vector3::One());
    if (value && !force) {
      Engine::TransformTweens::LocalScale(shape, Engine::Vector3::One(), PopInSeconds)
          .SetEase(Engine::Ease::OutBack)
          .From(Engine::Vector3::Zero());
    }
  }
  // The state changes even when there is no body, so the respawn clock keeps running for such a
  // token.
  _isActive = value;
  if (value) _pickUpEnabled = true;
}

void NumberPickup::InitializePickup(PickupArea*, const NumberSystem::TeamData& teamData) {
  // Only the address is kept, so the team record must outlive the token.
  _mainTeamData = &teamData;
  for (const Engine::Ref<Engine::MeshRenderer>& renderer : meshRenderers) {
    if (renderer) renderer->SetSharedMaterial(teamData.teamMaterial);
  }
  SetActive(false, true);
}

void NumberPickup::OnFrame() {
  if (!_pickUpEnabled || _isActive) return;
  _timer += World().Time().DeltaTime();
  if (_timer >= respawnDelay) SetActive(true, false);
}

}  // namespace Ravlin::PickupSystem
