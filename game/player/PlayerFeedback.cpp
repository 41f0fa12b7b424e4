#include "game/player/PlayerFeedback.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/ui/TextLabel.h"
#include "engine/world/World.h"
#include "game/level/BlockBurst.h"
#include "game/level/BridgeStep.h"
#include "game/level/FloatingTexts.h"
#include "game/level/LevelLook.h"
#include "game/numbers/CharacterNumberController.h"
#include "game/numbers/NumberLabel.h"
#include "game/numbers/NumberPickup.h"
#include "game/numbers/TeamData.h"

namespace Ravlin::Player {

namespace {

using Engine::Vector3;

/// Above a token's coin, and above a barrier's top.
constexpr Vector3 OverToken = {0.0f, 0.9f, 0.0f};
constexpr Vector3 OverBarrier = {0.0f, 2.0f, 0.0f};
/// The room left between a taken token's text and the number label it starts over.
constexpr float LabelRoom = 0.2f;

/// The height of a world label in world units: its size is given in hundredths of a unit.
float HeightOf(const Engine::TextLabel& label) { return label.fontSize / 100.0f * label.GetTransform().LossyScale().y; }

/// "+2", "−3" (with a real minus sign), "0".
std::string Change(int amount) {
  char text[16];
  const char* sign = amount > 0 ? "+" : (amount < 0 ? "\u2212" : "");
  std::snprintf(text, sizeof(text), "%s%d", sign, std::abs(amount));
  return text;
}

/// "need 3".
std::string Need(int missing) {
  char text[24];
  std::snprintf(text, sizeof(text), "need %d", missing);
  return text;
}

}  // namespace

void PlayerFeedback::Fields(Engine::FieldVisitor& visitor) {
  visitor("number", number);
  visitor("texts", texts);
  visitor("burst", burst);
  visitor("numberLabel", numberLabel);
}

void PlayerFeedback::OnEnabled() {
  if (!number) return;
  number->OnTokenCollected.Subscribe(this, &PlayerFeedback::OnTokenCollected);
  number->OnStepPaid.Subscribe(this, &PlayerFeedback::OnStepPaid);
  number->OnStepRefused.Subscribe(this, &PlayerFeedback::OnStepRefused);
  _subscribed = number;
}

void PlayerFeedback::OnDisabled() {
  if (!_subscribed) return;
  _subscribed->OnTokenCollected.Unsubscribe(this, &PlayerFeedback::OnTokenCollected);
  _subscribed->OnStepPaid.Unsubscribe(this, &PlayerFeedback::OnStepPaid);
  _subscribed->OnStepRefused.Unsubscribe(this, &PlayerFeedback::OnStepRefused);
  _subscribed = nullptr;
}

void PlayerFeedback::OnTokenCollected(int amount) {
  World().Haptics().Vibrate(Engine::HapticKind::Light);
  const PickupSystem::NumberPickup* token = number ? number->LastToken() : nullptr;
  if (token == nullptr) return;
  const Vector3 at = token->body ? token->body->GetTransform().Position() : token->GetTransform().Position();
  if (texts) {
    const Engine::Color color =
        amount > 0 ? LevelSystem::LevelLook::Colors::NumberGain : LevelSystem::LevelLook::Colors::NumberLoss;
    Engine::TextLabel* label = numberLabel ? numberLabel->text.Get() : nullptr;
    if (!_camera) _camera = Engine::Camera::Main(World());
    if (label != nullptr && _camera) {
      texts->ShowBy(*label, OverNumberLabel(*label, _camera->GetTransform().Up()), Change(amount), color);
    } else {
      texts->Show(at + OverToken, Change(amount), color);
    }
  }
  const NumberSystem::TeamData* team = token->MainTeamData() != nullptr ? token->MainTeamData() : number->TeamData();
  if (burst) burst->Burst(at, team != nullptr ? team->teamMaterial : nullptr);
}

void PlayerFeedback::OnStepPaid(BridgeSystem::BridgeStep&) { World().Haptics().Vibrate(Engine::HapticKind::Medium); }

void PlayerFeedback::OnStepRefused(BridgeSystem::BridgeStep& step) {
  if (!texts || !number) return;
  const Vector3 at = step.block ? step.block->GetTransform().Position() : step.GetTransform().Position();
  texts->Show(at + OverBarrier, Need(step.Cost() - number->CurrentNumber()),
              LevelSystem::LevelLook::Colors::NumberLoss);
}

Vector3 PlayerFeedback::OverNumberLabel(const Engine::TextLabel& label, Vector3 cameraUp) const {
  // Both texts face the camera: one over the other along its up, each half its height from the middle, the label at
  // the size of the punch the same pick-up has just started.
  const float labelHeight = HeightOf(label) * (1.0f + numberLabel->punch);
  return cameraUp * ((labelHeight + texts->height) / 2.0f + LabelRoom);
}

}  // namespace Ravlin::Player
