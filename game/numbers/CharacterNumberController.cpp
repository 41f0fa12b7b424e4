/*
 * Holds a character's clamped number and turns each change into events, digit models, layout
 * tweens and scale punches. On creation it files the digit templates and shows the start value;
 * from then on tokens touched in OnContactStay lead to AddNumber or RemoveNumber, and both call
 * SetCurrentNumber, where ShowDigits picks the templates. Each frame feeds the shown animators
 * their speed and advances a requested walk. Since a change of number can swap the clone in a
 * slot, the shown digits are looked up at each call instead of being kept.
 */
#include "game/numbers/CharacterNumberController.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/physics/CapsuleController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/World.h"
#include "game/core/Character.h"
#include "game/core/Directions.h"
#include "game/numbers/CharacterItem.h"
#include "game/numbers/CharacterNumber.h"
#include "game/numbers/NumberBody.h"
#include "game/numbers/NumberPickup.h"
#include "game/numbers/PickupItem.h"
#include "game/numbers/TeamManager.h"

namespace Ravlin::NumberSystem {

namespace {

constexpr float LayoutSeconds = 0.2f;
constexpr Engine::Vector3 PunchStrength = {0.1f, 0.1f, 0.1f};
constexpr float PunchSeconds = 0.2f;
constexpr int PunchVibrato = 10;
constexpr float PunchElasticity = 1.0f;
// Has to stay larger than one frame's step, or a walk could overshoot its point: at the default
// moveSpeed of 5, a frame of 1/60 s asks for about 0.08 units.
constexpr float ArrivalDistance = 0.2f;
constexpr float GateKnockBackSpeed = 20.0f;
constexpr float GoalTurnSeconds = 0.25f;
constexpr float GoalMirrorSeconds = 0.2f;
constexpr std::size_t ContactRoom = 16;

Engine::Vector3 Flat(Engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

// Defined here, where the includes complete types that the header only forward-declares.
CharacterNumberController::CharacterNumberController() = default;
CharacterNumberController::~CharacterNumberController() = default;

void CharacterNumberController::Fields(Engine::FieldVisitor& visitor) {
  visitor("teamType", teamType);
  visitor("locomotionDampTime", locomotionDampTime);
  visitor("clampNumbers", clampNumbers);
  visitor("startValue", startValue);
  visitor("oneDigitNumberPos", oneDigitNumberPos);
  visitor("twoDigitsNumberFirstPos", twoDigitsNumberFirstPos);
  visitor("twoDigitsNumberSecondPos", twoDigitsNumberSecondPos);
  visitor("useDollar", useDollar);
  visitor("dollar1Digit1", dollar1Digit1);
  visitor("dollar1Digit2", dollar1Digit2);
  visitor("dollar2Digit1", dollar2Digit1);
  visitor("dollar2Digit2", dollar2Digit2);
  visitor("dollar2Digit3", dollar2Digit3);
  visitor("dollarSkin", dollarSkin);
  visitor("dollarAnimator", dollarAnimator);
  visitor("body", body);
  visitor("character", character);
  visitor("numbersDidgit1", numbersDidgit1);
  visitor("numbersDidgit2", numbersDidgit2);
  visitor("characterNumberBody1", characterNumberBody1);
  visitor("characterNumberBody2", characterNumberBody2);
  visitor("useFailFeedbacksOnRemoveNumber", useFailFeedbacksOnRemoveNumber);
  visitor("addNumberFeedbacks", addNumberFeedbacks);
  visitor("removeNumberFeedbacks", removeNumberFeedbacks);
  visitor("failUnlockStepFeedbacks", failUnlockStepFeedbacks);
  visitor("dollarFailFeedbacks", dollarFailFeedbacks);
  visitor("moveSpeed", moveSpeed);
  visitor("rotateSpeed", rotateSpeed);
}

const TeamData* CharacterNumberController::TeamData() const {
  return _teamManager ? &_teamManager->GetTeam(teamType) : nullptr;
}

void CharacterNumberController::OnCreate() {
  // Room for the triggers a character stands in at once (a stage, a step, tokens side by side), so that a crowd of
  // tokens mid-race allocates nothing.
  _contacts.reserve(ContactRoom);
  _teamManager = TeamManager::Instnace();
  if (!_teamManager) {
    World().Log().Error("CharacterNumberController on " + Object().Name() +
                        ": no TeamManager in the scene; the digits keep their own materials");
  }
  // The maps must be filled before SetCurrentNumber below, because ShowDigits finds its templates
  // in them.
  RegisterTemplates(numbersDidgit1, NumbersDigit1, characterNumberBody1.Get(), 1);
  RegisterTemplates(numbersDidgit2, NumbersDigit2, characterNumberBody2.Get(), 2);
  const NumberSystem::TeamData* team = TeamData();
  if (team != nullptr && team->teamMaterial != nullptr) {
    for (const Engine::Ref<Engine::MeshRenderer>& skin : dollarSkin) {
      if (skin) skin->SetSharedMaterial(team->teamMaterial);
    }
  }
  if (dollarAnimator) {
    // Taken before the first punch can disturb it; PunchDollar returns to this scale each time.
    _dollarStartScale = dollarAnimator->GetTransform().LocalScale();
    AddParameters(*dollarAnimator);
  }
  // Forced because a start value of 0 equals the initial _currentNumber and would otherwise return
  // early with no digit shown. It also places everything without tweens.
  SetCurrentNumber(startValue, true);
}

void CharacterNumberController::RegisterTemplates(const std::vector<Engine::Ref<NumberBody>>& templates,
                                                  std::unordered_map<int, Engine::Ref<NumberBody>>& map,
                                                  CharacterNumber* slot, int slotNumber) {
  const NumberSystem::TeamData* team = TeamData();
  for (const Engine::Ref<NumberBody>& numberBody : templates) {
    if (!numberBody) continue;
    // emplace leaves an existing entry alone, and its false result is what reveals the repeated
    // index.
    if (!map.emplace(numberBody->NumberIndex(), numberBody).second) {
      // A designer error that must not leave the character without its number: the first template serves.
      World().Log().Error("CharacterNumberController on " + Object().Name() + ": two digit templates of slot " +
                          std::to_string(slotNumber) + " have NumberIndex " +
                          std::to_string(numberBody->NumberIndex()) + "; the first one is kept");
      continue;
    }
    // The template gets its team before the slot clones it, so the reserved copy is made from a
    // template already set up.
    if (team != nullptr) numberBody->SetTeam(*team);
    // Null without a slot or when a copy was parked already, so only a newly made copy is given
    // the parameters.
    NumberBody* copy = slot != nullptr ? slot->Reserve(*numberBody) : nullptr;
    if (copy != nullptr && copy->Animator() != nullptr) AddParameters(*copy->Animator());
  }
}

void CharacterNumberController::AddParameters(Engine::Animator& animator) {
  animator.SetFloat(SpeedParameter, 0.0f);
  animator.SetBool(IsFallingParameter, false);
}

void CharacterNumberController::OnEnabled() {
  if (character) character->OnFallEvent.Subscribe(this, &CharacterNumberController::OnFall);
}

void CharacterNumberController::OnDisabled() {
  if (character) character->OnFallEvent.Unsubscribe(this, &CharacterNumberController::OnFall);
}

void CharacterNumberController::OnFall(bool isFalling) {
  // Reaches only the digits shown at this moment; a digit swapped in later during the fall gets
  // the flag from SetCurrentNumber.
  ForEachAnimator(true, [isFalling](Engine::Animator& animator) { animator.SetBool(IsFallingParameter, isFalling); });
}

template <class Call>
void CharacterNumberController::ForEachAnimator(bool withDollar, Call&& call) {
  for (const Engine::Ref<CharacterNumber>& slot : {characterNumberBody1, characterNumberBody2}) {
    Engine::Animator* animator = slot ? slot->GetAnimator() : nullptr;
    if (animator != nullptr) call(*animator);
  }
  if (withDollar && dollarAnimator) call(*dollarAnimator);
}

void CharacterNumberController::SetCurrentNumber(int newNumber, bool force) {
  // With bounds of 1 and 99, a request for 120 becomes 99. If 99 is already carried, the check
  // below then returns without an event or a punch.
  const int number =
      newNumber < clampNumbers.x ? clampNumbers.x : (newNumber > clampNumbers.y ? clampNumbers.y : newNumber);
  if (number == _currentNumber && !force) return;
  // Stored before the event, so a listener that reads CurrentNumber sees the new value while the
  // body still shows the old digits.
  _currentNumber = number;
  OnCurrentNumberChanged.Raise(number);
  // Runs before ShowDigits because PunchDollar kills tweens on the dollar's transform, the same
  // transform on which ShowDigits may start a layout move.
  if (dollarAnimator) PunchDollar();
  ShowDigits(number, force);
  // ShowDigits may have brought in clones that missed the last OnFall, so the current state is
  // copied to whatever the slots show now.
  const bool falling = character && character->IsFalling();
  for (const Engine::Ref<CharacterNumber>& slot : {characterNumberBody2, characterNumberBody1}) {
    Engine::Animator* animator = slot ? slot->GetAnimator() : nullptr;
    if (animator != nullptr) animator->SetBool(IsFallingParameter, falling);
  }
  PunchBody();
}

void CharacterNumberController::ShowDigits(int number, bool force) {
  // With useDollar off, the digits take the plain layout and the dollar sign, if there is one, is
  // not moved.
  const bool dollarLayout = useDollar && dollarAnimator;
  Engine::SceneObject* dollar = dollarAnimator ? &dollarAnimator->Object() : nullptr;
  Engine::SceneObject* slot1 = characterNumberBody1 ? &characterNumberBody1->Object() : nullptr;
  Engine::SceneObject* slot2 = characterNumberBody2 ? &characterNumberBody2->Object() : nullptr;
  if (number >= 10) {
    if (characterNumberBody2) characterNumberBody2->SetActive(true, force);
    if (dollarLayout) {
      Place(dollar, dollar2Digit1, force);
      Place(slot1, dollar2Digit2, force);
      Place(slot2, dollar2Digit3, force);
    } else {
      Place(slot1, twoDigitsNumberFirstPos, force);
      Place(slot2, twoDigitsNumberSecondPos, force);
    }
    // Three or more digits show only their first two.
    const std::string digits = std::to_string(number);
    // Subtracting '0' turns a digit character into its value: 42 looks up 4 for slot 1 and 2 for
    // slot 2, and 125 shows 1 and 2. A missing template leaves that slot's digit as it was.
    auto first = NumbersDigit1.find(digits[0] - '0');
    if (first != NumbersDigit1.end() && first->second && characterNumberBody1) {
      characterNumberBody1->SetNumber(*first->second, force);
    }
    auto second = NumbersDigit2.find(digits[1] - '0');
    if (second != NumbersDigit2.end() && second->second && characterNumberBody2) {
      characterNumberBody2->SetNumber(*second->second, force);
    }
    return;
  }
  if (characterNumberBody2) characterNumberBody2->SetActive(false, force);
  if (dollarLayout) {
    Place(dollar, dollar1Digit1, force);
    Place(slot1, dollar1Digit2, force);
  } else {
    Place(slot1, oneDigitNumberPos, force);
  }
  // A negative number finds no template and keeps the digit shown before.
  auto only = NumbersDigit1.find(number);
  if (only != NumbersDigit1.end() && only->second && characterNumberBody1) {
    characterNumberBody1->SetNumber(*only->second, force);
  }
}

// A null object is a slot or dollar sign that is not set; it is skipped so the rest of the layout
// still applies.
void CharacterNumberController::Place(Engine::SceneObject* object, Engine::Vector3 localPosition, bool force) {
  if (object == nullptr) return;
  if (force) {
    object->GetTransform().SetLocalPosition(localPosition);
  } else {
    Engine::TransformTweens::LocalPosition(object->GetTransform(), localPosition, LayoutSeconds);
  }
}

// Needs dollarAnimator to be set, which the caller checks. Going back to the start scale first
// keeps punches in quick succession from building on a half-finished one.
void CharacterNumberController::PunchDollar() {
  Engine::Transform& dollar = dollarAnimator->GetTransform();
  dollar.SetLocalScale(_dollarStartScale);
  World().Tweens().Kill(&dollar);
  Engine::TransformTweens::PunchScale(dollar, PunchStrength, PunchSeconds, PunchVibrato, PunchElasticity);
}

// Assumes the body rests at a scale of one: any other scale it had is overwritten here and again
// when the punch completes.
void CharacterNumberController::PunchBody() {
  if (!body) return;
  Engine::Transform& transform = body->GetTransform();
  // The running punch is killed before the reset, so it can't write its own scale over the new
  // start.
  World().Tweens().Kill(&transform);
  transform.SetLocalScale(Engine::Vector3::One());
  Engine::TransformTweens::PunchScale(transform, PunchStrength, PunchSeconds, PunchVibrato, PunchElasticity)
      .OnComplete([&transform] { transform.SetLocalScale(Engine::Vector3::One()); });
}

void CharacterNumberController::TriggerRightOnDigits() {
  for (const Engine::Ref<CharacterNumber>& slot : {characterNumberBody1, characterNumberBody2}) {
    if (NumberBody* shown = slot ? slot->GetNumberBody() : nullptr) shown->TriggerRight();
  }
}

void CharacterNumberController::TriggerWrongOnDigits() {
  for (const Engine::Ref<CharacterNumber>& slot : {characterNumberBody1, characterNumberBody2}) {
    if (NumberBody* shown = slot ? slot->GetNumberBody() : nullptr) shown->TriggerWrong();
  }
}

void CharacterNumberController::AddNumber(int amount) {
  // Triggered on both sides of the change: this call reaches the outgoing digits, the one below
  // the incoming ones. Going from 12 to 15, slot 2 swaps its 2 for a 5 and both react, while the 1
  // in slot 1 stays and is triggered twice.
  TriggerRightOnDigits();
  SetCurrentNumber(_currentNumber + amount);
  TriggerRightOnDigits();
  if (addNumberFeedbacks) addNumberFeedbacks->Play();
}

void CharacterNumberController::RemoveNumber(int amount) {
  if (useFailFeedbacksOnRemoveNumber) TriggerWrongOnDigits();
  // Does not check HasNumber: taking away more than is carried ends at the lower bound of
  // clampNumbers. The feedbacks play even when clamping leaves the number unchanged.
  SetCurrentNumber(_currentNumber - amount);
  if (useFailFeedbacksOnRemoveNumber) TriggerWrongOnDigits();
  if (removeNumberFeedbacks) removeNumberFeedbacks->Play();
}

void CharacterNumberController::OnFrame() {
  HandleLocomotionAnimation();
  if (!_customMoveTo) return;
  // Height is left out, so a target above or below the character still counts as reached once it
  // is close on the ground plane.
  const Engine::Vector3 toPoint = Flat(_moveToPoint - GetTransform().Position());
  if (toPoint.Magnitude() > ArrivalDistance) {
    const float deltaTime = World().Time().DeltaTime();
    const Engine::Vector3 direction = Core::UnitOrZero(toPoint);
    if (character) character->MoveController(direction * deltaTime * moveSpeed);
    Core::TurnTowards(GetTransform(), direction, deltaTime * rotateSpeed);
    return;
  }
  _customMoveTo = false;
  if (_customMoveCallback) {
    // The callback may start the next walk; it is taken out first so that one survives.
    std::function<void()> arrived = std::move(_customMoveCallback);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly;
    // otherwise a later arrival could find something to call.
    _customMoveCallback = nullptr;
    arrived();
  }
}

PickupSystem::NumberPickup* CharacterNumberController::TokenOf(Engine::Collider& other) {
  // A remembered entry answers even when its token is null, which spares a stage's trigger the
  // search through its parents on every step.
  for (const TriggerContact& contact : _contacts) {
    if (contact.collider == &other) return contact.token.Get();
  }
  // Contacts whose end was missed (their collider destroyed while this object was inactive) go first.
  std::erase_if(_contacts, [](const TriggerContact& contact) { return !contact.collider; });
  auto* token = other.GetInParents<PickupSystem::NumberPickup>();
  _contacts.push_back({&other, token});
  return token;
}

void CharacterNumberController::OnContactEnd(Engine::Collider& other) {
  // Dropping the entry makes the next contact with this collider search for its token afresh.
  std::erase_if(_contacts, [&](const TriggerContact& contact) { return contact.collider == &other; });
}

// Works on every step of a contact, not just its start, so a token refused during a fall can still
// be taken once the character is up and still touching it.
void CharacterNumberController::OnContactStay(Engine::Collider& other) {
  auto* pickup = TokenOf(other);
  // Once the match is decided a token respawning under a character stays where it is, behind the end menu.
  if (pickup == nullptr || !pickup->CanPick(*this) ||
      (character && (character->IsFalling() || character->IsGameOver())))
    return;
  pickup->Pick(*this);
  // Set before the number changes, so listeners of both the number event and the token event can
  // already read LastToken.
  _lastToken = pickup;
  const int amount = pickup->Number();
  // The sign picks the path: a token of -3 calls RemoveNumber(3) and one of 5 calls AddNumber(5).
  // A token of 0 counts as a removal, so the number stays but the removal feedbacks play.
  if (amount <= 0) {
    RemoveNumber(-amount);
  } else {
    AddNumber(amount);
  }
  // Counted before the event, so a listener finds this token included.
  ++CollectedCount;
  OnTokenCollected.Raise(amount);
}

void CharacterNumberController::PickItem(PickupSystem::PickupItem& pickupItem) {
  // The pickup disappears even if there is no dollar sign or no item of its name.
  pickupItem.Object().SetActive(false);
  if (!dollarAnimator) return;
  for (CharacterItem* item : dollarAnimator->GetAllInChildren<CharacterItem>(true)) {
    // Skipping the item worn last lets a second pickup of the same name reach another item with
    // that name, if the dollar sign has one.
    if (item->Object().Name() != pickupItem.Object().Name() || item == _currentItem.Get()) continue;
    _currentItem = item;
    item->SetActive(true);
    return;
  }
}

void CharacterNumberController::TakeOffItem() {
  if (_currentItem) _currentItem->SetActive(false);
  _currentItem = nullptr;
}

void CharacterNumberController::HandleLocomotionAnimation() {
  const Engine::CapsuleController* controller = character ? character->Controller() : nullptr;
  if (controller == nullptr) return;
  const Engine::Vector3 local = GetTransform().InverseTransformDirection(controller->Velocity());
  // Only the horizontal part in the character's own frame counts: a local velocity of (3, -9, 4)
  // gives a speed of 5, so dropping does not make the legs run.
  const float speed = Engine::Vector3(local.x, 0.0f, local.z).Magnitude();
  const float deltaTime = World().Time().DeltaTime();
  ForEachAnimator(true, [&](Engine::Animator& animator) {
    animator.SetFloat(SpeedParameter, speed, locomotionDampTime, deltaTime);
  });
}

// The position is copied, so the walk does not follow a point that moves later. A call during a
// walk replaces both target and callback, and the earlier callback is never called.
void CharacterNumberController::MoveTo(const Engine::Transform& mainPoint, std::function<void()> callback) {
  _customMoveTo = true;
  _moveToPoint = mainPoint.Position();
  _customMoveCallback = std::move(callback);
}

void CharacterNumberController::ReachGoal() {
  // Without a main camera the turn is skipped, but the mirror and the victory pose still happen.
  if (Engine::Camera* camera = Engine::Camera::Main(World())) {
    const Engine::Vector3 toCamera =
        Core::FlatUnitOrZero(camera->GetTransform().Position() - GetTransform().Position());
    Engine::TransformTweens::Rotation(GetTransform(), Engine::Quaternion::LookRotation(toCamera), GoalTurnSeconds);
  }
  // The digits read from behind, so seen from the front they would be reversed; a scale of -1
  // along x turns them back.
  Engine::TransformTweens::LocalScale(GetTransform(), {-1.0f, 1.0f, 1.0f}, GoalMirrorSeconds);
  ForEachAnimator(true, [](Engine::Animator& animator) { animator.Play("victory"); });
}

void CharacterNumberController::OnDieHealthEvent() {
  ForEachAnimator(true, [](Engine::Animator& animator) { animator.Play("defeat"); });
}

void CharacterNumberController::UnlockGateCompleted(EquationSystem::EquationGate*) {
  // The dollar sign is left out; only the digits hop.
  ForEachAnimator(false, [](Engine::Animator& animator) { animator.SetTrigger("Happy"); });
}

void CharacterNumberController::UnlockGateFailed(EquationSystem::EquationGate*) {
  if (character) {
    character->SetFall(true, true);
    // The negative factor reverses the forward vector, pushing the character back from where it
    // faces.
    character->KnockBack(character->GetTransform().Forward() * -GateKnockBackSpeed);
  }
  TriggerWrongOnDigits();
}

void CharacterNumberController::FailToUnlockStep(BridgeSystem::BridgeStep* bridgeStep) {
  if (failUnlockStepFeedbacks) failUnlockStepFeedbacks->Play();
  // This reaches the digit slots only; the dollar sign's reaction comes from its own feedbacks
  // below.
  TriggerWrongOnDigits();
  if (dollarFailFeedbacks) dollarFailFeedbacks->Play();
  // The event passes a reference, so a null step gets the feedbacks without the event.
  if (bridgeStep != nullptr) OnStepRefused.Raise(*bridgeStep);
}

}  // namespace Ravlin::NumberSystem
