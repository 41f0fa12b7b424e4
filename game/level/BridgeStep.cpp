/*
 * Settles what happens when a character touches a priced step. A contact goes to TryUnlock, which
 * lets the holding team through, refuses a number below the price, or takes the payment and hands
 * the step over through Unlock. Unlock changes the owner and tells the bridge, after which the
 * payment effects play and the character's own event is raised. A refusal raises the barrier and
 * plays the shake and the label punch. The effects start from rest values stored in OnCreate, so
 * they can be cut short and replayed.
 */
#include "game/level/BridgeStep.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/TextLabel.h"
#include "engine/world/World.h"
#include "game/level/Bridge.h"
#include "game/level/LabelPunch.h"
#include "game/numbers/CharacterNumberController.h"
#include "game/numbers/TeamData.h"

namespace Ravlin::BridgeSystem {

namespace {
constexpr Engine::Vector3 RefusalPunch = {0.75f, 0.75f, 0.75f};
constexpr double LoweredSeconds = 0.5;
constexpr float SinkDepth = 0.06f;
constexpr float SinkSeconds = 0.12f;
constexpr float FlashSeconds = 0.35f;
constexpr float ShakeWidth = 0.12f;
constexpr float ShakeSeconds = 0.05f;
/// There and back twice: the barrier ends where it stood.
constexpr int ShakeSwings = 4;
}  // namespace

void BridgeStep::Fields(Engine::FieldVisitor& visitor) {
  visitor("bridge", bridge);
  visitor("body", body);
  visitor("flash", flash);
  visitor("block", block);
  visitor("text", text);
}

// Stores the rest scale, position and colour before any effect changes them; each replay starts
// from these.
void BridgeStep::OnCreate() {
  _isLocked = true;
  if (text) _textScale = text->GetTransform().LocalScale();
  if (body) _bodyPosition = body->GetTransform().LocalPosition();
  if (flash) {
    _flashColor = flash->GetMaterial().GetColor(Engine::Material::BaseColor);
    flash->Object().SetActive(false);
  }
}

void BridgeStep::Setup(int cost) {
  _cost = cost;
  if (text) text->text = std::to_string(cost) + "$";
}

void BridgeStep::OnContactBegin(Engine::Collider& other) {
  auto* controller = other.GetInParents<NumberSystem::CharacterNumberController>();
  if (controller == nullptr) return;
  if (TryUnlock(*controller)) {
    // Also reached by a team mate on a step already held, who pays nothing.
    if (block) block->SetActive(false);
    return;
  }
  if (block) block->SetActive(true);
  ShakeBlock();
  if (text) {
    Engine::Transform& label = text->GetTransform();
    // A punch still running would leave the label at a scale in between, so it is stopped and the
    // rest scale restored before the next one.
    World().Tweens().Kill(&label);
    label.SetLocalScale(_textScale);
    LevelSystem::PunchLabel(label, RefusalPunch);
  }
  controller->OnCantUnlockStep(this);
  controller->FailToUnlockStep(this);
}

// A step held by another team can be taken too, at the full price. With a price of 3, a number of
// 3 is enough and 2 is refused. Both refusals return before anything is removed or changed.
bool BridgeStep::TryUnlock(NumberSystem::CharacterNumberController& controller) {
  if (!_isLocked && _teamType == controller.TeamType()) return true;
  if (controller.CurrentNumber() < _cost) return false;
  const NumberSystem::TeamData* team = controller.TeamData();
  if (team == nullptr) {
    World().Log().Error("BridgeStep on " + Object().Name() + ": " + controller.Object().Name() +
                        " has no team record (no TeamManager); it cannot take the step");
    return false;
  }
  controller.RemoveNumber(_cost);
  Unlock(*team);
  PlayPaid();
  // Raised after Unlock, so listeners already see the new team on the step.
  controller.OnStepPaid.Raise(*this);
  return true;
}

void BridgeStep::PlayPaid() {
  if (body) {
    Engine::Transform& plank = body->GetTransform();
    World().Tweens().Kill(&plank);
    plank.SetLocalPosition(_bodyPosition);
    // Two yoyo loops of 0.12 s: 0.06 down, then back up, 0.24 s in all.
    Engine::TransformTweens::LocalPosition(plank, _bodyPosition - Engine::Vector3::Up() * SinkDepth, SinkSeconds)
        .SetLoops(2, Engine::LoopType::Yoyo);
  }
  if (!flash) return;
  Engine::MeshRenderer* cover = flash.Get();
  Engine::Material* material = &cover->GetMaterial();
  World().Tweens().Kill(cover);
  cover->Object().SetActive(true);
  // Same colour with zero alpha: the fade changes opacity, not hue.
  Engine::Color faded = _flashColor;
  faded.a = 0.0f;
  World()
      .Tweens()
      .To<Engine::Color>([material] { return material->GetColor(Engine::Material::BaseColor); },
                         [material](Engine::Color color) { material->SetColor(Engine::Material::BaseColor, color); },
                         faded, FlashSeconds)
      .From(_flashColor)
      .SetTarget(cover, cover)
      .OnComplete([cover] { cover->Object().SetActive(false); });
}

void BridgeStep::ShakeBlock() {
  if (!block || block->Children().empty()) return;
  Engine::Transform& look = block->Children().front()->GetTransform();
  World().Tweens().Kill(&look);
  // The drawn part rests at local zero; without this reset a shake cut short would shift the next
  // one sideways.
  look.SetLocalPosition(Engine::Vector3::Zero());
  Engine::TransformTweens::LocalPosition(look, Engine::Vector3::Right() * ShakeWidth, ShakeSeconds)
      .SetLoops(ShakeSwings, Engine::LoopType::Yoyo);
}

void BridgeStep::Unlock(const NumberSystem::TeamData& teamData) {
  _isLocked = false;
  // Kept before the overwrite, because the bridge is told which team held the step until now.
  const Core::TeamType previous = _teamType;
  _teamType = teamData.teamType;
  if (body) {
    body->Object().SetActive(true);
    body->SetSharedMaterial(teamData.teamMaterial);
  }
  OnUnlockEvent.Raise(true);
  if (bridge) bridge->OnStepUnlocked(*this, previous);
  if (text) text->Object().SetActive(false);
}

void BridgeStep::ForceUnlock() {
  // Drops a wait still running, which would raise the barrier too early: calls at 0 s and 0.3 s
  // raise it at 0.8 s, not 0.5 s.
  StopAllRoutines();
  StartRoutine(LowerBlock());
}

Engine::Routine BridgeStep::LowerBlock() {
  if (block) block->SetActive(false);
  co_await Engine::WaitRealSeconds(LoweredSeconds);
  if (block) block->SetActive(true);
}

}  // namespace Ravlin::BridgeSystem
