/*
 * Leads the player to a first payment with a ground arrow, a beacon and a line of text.
 * OnFirstFrame decides whether the hint is wanted, and Begin gathers the tokens, builds the
 * markers and subscribes to the player's events. From then on OnFrame picks a step and a target:
 * Show handles the change of step, Place moves the markers. Collecting a token makes the bridge a
 * possible target, and a paid step switches the object off. An empty player reference means the
 * hint isn't running.
 */
#include "game/level/FirstLevelHint.h"

#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/TextLabel.h"
#include "engine/world/World.h"
#include "framework/save/SaveDataBool.h"
#include "game/core/Character.h"
#include "game/core/Health.h"
#include "game/core/LevelManager.h"
#include "game/level/Bridge.h"
#include "game/level/BridgeStep.h"
#include "game/level/Level.h"
#include "game/level/LevelLoader.h"
#include "game/level/LevelLook.h"
#include "game/level/PickupArea.h"
#include "game/level/Stage.h"
#include "game/numbers/CharacterNumberController.h"
#include "game/numbers/NumberPickup.h"
#include "game/numbers/TeamData.h"

namespace Ravlin::LevelSystem {

namespace {

using Engine::Vector3;

/// The arrow lies this far ahead of the player, and hides when the target is nearer than that.
constexpr float ArrowAhead = 2.0f;
// Added to the height of the player's own position, not the target's.
constexpr float ArrowLift = 0.05f;
constexpr float BeaconHeight = 2.2f;

// Distances and directions are measured on the ground plane: a token 3 units straight above the
// player counts as 0 away.
Vector3 WithoutHeight(Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

void FirstLevelHint::Fields(Engine::FieldVisitor& visitor) {
  visitor("levelLoader", levelLoader);
  visitor("done", done);
  visitor("panel", panel);
  visitor("label", label);
  visitor("level", level);
  visitor("collectText", collectText);
  visitor("payText", payText);
}

void FirstLevelHint::OnFirstFrame() {
  if (panel) panel->SetActive(false);
  // A missing saved value counts as not done. The loader is tested first because the rest of the
  // condition, and Begin, use it unchecked.
  const bool wanted = levelLoader && levelLoader->LevelNumber() == level && !(done != nullptr && done->CurrentValue());
  if (!wanted || !Begin()) Object().SetActive(false);
}

bool FirstLevelHint::Begin() {
  _player = levelLoader->PlayerCharacter();
  if (!_player) return false;
  if (done == nullptr) {
    World().Log().Error("FirstLevelHint on " + Object().Name() +
                        ": no saved value to keep the first payment in; the hint will show again next time");
  }
  // Gathered once from every stage of the loaded level, so NearestToken need not walk the stages
  // each frame.
  _tokens.clear();
  if (const Level* built = levelLoader->LoadedLevel()) {
    for (const auto& stage : built->stages) {
      const PickupSystem::PickupArea* area = stage ? stage->PickupArea() : nullptr;
      if (area == nullptr) continue;
      for (const auto& token : area->pickups) _tokens.push_back(token);
    }
  }
  const NumberSystem::TeamData* team = _player->TeamData();
  // The markers take the player's team colour, or the general label colour when there is no team
  // record.
  const Engine::Color color = team != nullptr ? team->teamColor : LevelLook::Colors::Label;
  Engine::SceneObject& arrow = World().CreateObject("Arrow", &GetTransform());
  LevelLook::GroundArrow(World(), arrow.GetTransform(), color);
  Engine::SceneObject& beacon = World().CreateObject("Beacon", &GetTransform());
  LevelLook::Beacon(World(), beacon.GetTransform(), color);
  _arrow = arrow;
  _beacon = beacon;
  _player->OnTokenCollected.Subscribe(this, &FirstLevelHint::OnTokenCollected);
  _player->OnStepPaid.Subscribe(this, &FirstLevelHint::OnStepPaid);
  return true;
}

// Undoes Begin's subscriptions. Clearing the player also makes OnFrame return at once.
void FirstLevelHint::OnDisabled() {
  if (_player) {
    _player->OnTokenCollected.Unsubscribe(this, &FirstLevelHint::OnTokenCollected);
    _player->OnStepPaid.Unsubscribe(this, &FirstLevelHint::OnStepPaid);
  }
  _player = nullptr;
  if (panel) panel->SetActive(false);
  _step = Step::Off;
}

void FirstLevelHint::OnFrame() {
  if (!_player) return;
  Core::Character* motor = _player->character.Get();
  const Core::LevelManager* match = Core::LevelManager::Instance();
  const bool hidden = (match != nullptr && match->IsGameCompleted()) ||
                      (motor != nullptr && (motor->IsFalling() || !motor->GetHealth()->IsAlive()));
  if (hidden) {
    Show(Step::Off);
    return;
  }
  // The pause menu's title lies where the text does; the arrow and the beacon stay in the world behind it.
  if (panel && _step != Step::Off) panel->SetActive(!Paused());
  const Vector3 at = _player->GetTransform().Position();
  const BridgeSystem::Bridge* bridge = _collected ? NearestBridge(at) : nullptr;
  // With a next price of 2, a number of 2 or more points to the bridge and 1 sends the player back
  // to tokens. This is judged anew each frame, so the hint can switch back and forth.
  if (bridge != nullptr && _player->CurrentNumber() >= NextPrice(*bridge)) {
    Show(Step::Pay);
    Place(at, bridge->GetTransform().Position());
    return;
  }
  Show(Step::Collect);
  const PickupSystem::NumberPickup* token = NearestToken(at);
  if (token != nullptr) {
    Place(at, token->GetTransform().Position());
  } else {
    // Every token is taken: only the text shows until one comes back.
    _arrow->SetActive(false);
    _beacon->SetActive(false);
  }
}

bool FirstLevelHint::Paused() const { return World().Time().TimeScale() == 0.0f; }

void FirstLevelHint::Show(Step step) {
  // OnFrame calls this each frame; returning here keeps the text from being set and logged again
  // every time.
  if (step == _step) return;
  _step = step;
  const bool showing = step != Step::Off;
  if (panel) panel->SetActive(showing && !Paused());
  _arrow->SetActive(showing);
  _beacon->SetActive(showing);
  if (!showing) return;
  // Off has returned above, so anything but Collect is Pay.
  const std::string& text = step == Step::Collect ? collectText : payText;
  if (label) label->text = text;
  World().Log().Info("First-level hint: " + text);
}

// From (0, 0, 0) to (6, 0, 8) the way is 10 long and its direction (0.6, 0, 0.8). The arrow then
// lies at (1.2, 0.05, 1.6) and the beacon at (6, 2.2, 8).
void FirstLevelHint::Place(Vector3 from, Vector3 target) {
  _target = target;
  // Needed although Show turns the beacon on: it may have been hidden for want of a token while
  // the step stayed Collect.
  _beacon->SetActive(true);
  _beacon->GetTransform().SetPosition(target + Vector3::Up() * BeaconHeight);
  const Vector3 way = WithoutHeight(target - from);
  const bool near = way.Magnitude() < ArrowAhead;
  _arrow->SetActive(!near);
  // Leaving here also keeps a zero-length way from being normalised when the player stands on the
  // target.
  if (near) return;
  const Vector3 direction = way.Normalized();
  _arrow->GetTransform().SetPositionAndRotation(from + direction * ArrowAhead + Vector3::Up() * ArrowLift,
                                                Engine::Quaternion::LookRotation(direction));
}

const PickupSystem::NumberPickup* FirstLevelHint::NearestToken(Vector3 from) const {
  const PickupSystem::NumberPickup* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const auto& token : _tokens) {
    // The references were gathered at the start, so each is checked again: a token may be gone,
    // hidden, worth nothing or not the player's to take.
    if (!token || !token->IsActive() || token->Number() <= 0 || !token->CanPick(*_player)) continue;
    const float distance = Vector3::Distance(WithoutHeight(token->GetTransform().Position()), WithoutHeight(from));
    // On equal distances the earlier token wins, so the target doesn't jump between the two.
    if (distance < best) {
      best = distance;
      nearest = token.Get();
    }
  }
  return nearest;
}

// Looks at the current stage's bridges alone, so the answer changes as that stage does.
const BridgeSystem::Bridge* FirstLevelHint::NearestBridge(Vector3 from) const {
  const Level* built = levelLoader ? levelLoader->LoadedLevel() : nullptr;
  const Stage* stage = built != nullptr ? built->CurrentStage() : nullptr;
  if (stage == nullptr) return nullptr;
  const BridgeSystem::Bridge* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const auto& bridge : stage->allBridges) {
    if (!bridge) continue;
    const float distance = Vector3::Distance(WithoutHeight(bridge->GetTransform().Position()), WithoutHeight(from));
    if (distance < best) {
      best = distance;
      nearest = bridge.Get();
    }
  }
  return nearest;
}

int FirstLevelHint::NextPrice(const BridgeSystem::Bridge& bridge) const {
  for (const auto& step : bridge.allSteps) {
    // A step taken over by a rival counts as unpaid again, so the price can come from a step the
    // player once held.
    if (step && (step->IsLocked() || step->TeamType() != _player->TeamType())) return step->Cost();
  }
  return 0;
}

// Never reset: one token is enough, whatever its amount.
void FirstLevelHint::OnTokenCollected(int) { _collected = true; }

// The event comes from a payment in BridgeStep::TryUnlock; walking over a step the team already
// holds doesn't raise it.
void FirstLevelHint::OnStepPaid(BridgeSystem::BridgeStep&) {
  if (done != nullptr) done->SetValue(true);
  World().Log().Info("First-level hint: done, the player has paid for a step");
  Object().SetActive(false);
}

}  // namespace Ravlin::LevelSystem
