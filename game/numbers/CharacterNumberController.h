#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/math/Vector3.h"
#include "game/core/HealthMessages.h"
#include "game/core/TeamType.h"
#include "game/numbers/NumberRange.h"

namespace Engine {
class Animator;
class FeedbackSequence;
class MeshRenderer;
}  // namespace Engine

namespace Ravlin::Core {
class Character;
}
namespace Ravlin::BridgeSystem {
class BridgeStep;
}
namespace Ravlin::EquationSystem {
class EquationGate;
}
namespace Ravlin::PickupSystem {
class NumberPickup;
class PickupItem;
}  // namespace Ravlin::PickupSystem

namespace Ravlin::NumberSystem {

class CharacterItem;
class CharacterNumber;
class NumberBody;
class TeamManager;
struct TeamData;

/// The number a racing character carries, kept within bounds and shown on its body as one or two animated
/// digit models, optionally beside a dollar sign. Every change plays feedbacks and a scale punch. It also
/// drives the digit models' locomotion and fall parameters, walks the character to a point on request, and
/// plays the victory, defeat, happy and failure reactions.
class CharacterNumberController : public Engine::Component, public Core::IDieHealthEventHandler {
public:
  /// Raised with the new value each time `CurrentNumber` changes, before the display changes.
  Engine::Event<int> OnCurrentNumberChanged;
  /// Raised with the token's number after each token this character takes, once its number changed.
  Engine::Event<int> OnTokenCollected;
  /// Raised after this character paid for a bridge step and took it.
  Engine::Event<BridgeSystem::BridgeStep&> OnStepPaid;
  /// Raised after this character met the barrier of a bridge step it could not pay for.
  Engine::Event<BridgeSystem::BridgeStep&> OnStepRefused;

  Core::TeamType teamType = Core::TeamType::None;
  /// Seconds of damping of the animators' "Speed".
  float locomotionDampTime = 0.1f;
  NumberRange clampNumbers;
  int startValue = 1;
  /// Local positions of the slots without the dollar sign.
  Engine::Vector3 oneDigitNumberPos = {0.0f, 0.0f, 0.0f};
  Engine::Vector3 twoDigitsNumberFirstPos = {0.25f, 0.0f, 0.0f};
  Engine::Vector3 twoDigitsNumberSecondPos = {-0.25f, 0.0f, 0.0f};
  /// Lay the digits out beside the dollar sign; counts only when `dollarAnimator` is set.
  bool useDollar = true;
  /// Dollar layout, one digit: the dollar sign, then slot 1.
  Engine::Vector3 dollar1Digit1 = {-0.25f, 0.0f, 0.0f};
  Engine::Vector3 dollar1Digit2 = {-0.25f, 0.0f, 0.0f};
  /// Dollar layout, two digits: the dollar sign, slot 1, slot 2.
  Engine::Vector3 dollar2Digit1 = {-0.25f, 0.0f, 0.0f};
  Engine::Vector3 dollar2Digit2 = {-0.25f, 0.0f, 0.0f};
  Engine::Vector3 dollar2Digit3 = {-0.25f, 0.0f, 0.0f};
  /// Optional: the dollar sign's blocks, given the team's material on creation.
  std::vector<Engine::Ref<Engine::MeshRenderer>> dollarSkin;
  /// Optional: the dollar sign model's animator; its object is moved and punched. Without it there is no
  /// dollar sign.
  Engine::Ref<Engine::Animator> dollarAnimator;
  /// The character's visual root, punched on every change of number.
  Engine::Ref<Engine::SceneObject> body;
  Engine::Ref<Core::Character> character;
  /// Digit templates of slot 1 and slot 2, filed by their `NumberIndex`.
  std::vector<Engine::Ref<NumberBody>> numbersDidgit1;
  std::vector<Engine::Ref<NumberBody>> numbersDidgit2;
  Engine::Ref<CharacterNumber> characterNumberBody1;
  Engine::Ref<CharacterNumber> characterNumberBody2;
  bool useFailFeedbacksOnRemoveNumber = false;
  /// Optional feedbacks.
  Engine::Ref<Engine::FeedbackSequence> addNumberFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> removeNumberFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> failUnlockStepFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> dollarFailFeedbacks;
  /// Units per second and turning factor of the walk to a point.
  float moveSpeed = 5.0f;
  float rotateSpeed = 5.0f;

  static constexpr const char* SpeedParameter = "Speed";
  static constexpr const char* IsFallingParameter = "IsFalling";

  CharacterNumberController();
  ~CharacterNumberController() override;

  void Fields(Engine::FieldVisitor& visitor) override;

  int CurrentNumber() const { return _currentNumber; }
  Core::TeamType TeamType() const { return teamType; }
  /// The record of the character's team, while its registry exists.
  const NumberSystem::TeamData* TeamData() const;
  /// The token taken last (already hidden when `OnTokenCollected` is raised); null before the first.
  PickupSystem::NumberPickup* LastToken() const { return _lastToken.Get(); }
  bool CustomMoveTo() const { return _customMoveTo; }
  Engine::Vector3 MoveToPoint() const { return _moveToPoint; }

  /// Sets the number within `clampNumbers` and updates the display (at once, without animation, with `force`).
  void SetCurrentNumber(int newNumber, bool force = false);
  void AddNumber(int amount);
  void RemoveNumber(int amount);
  bool HasNumber(int amount) const { return _currentNumber >= amount; }
  /// Walks to where `mainPoint` is now, then calls `callback` once.
  void MoveTo(const Engine::Transform& mainPoint, std::function<void()> callback = nullptr);
  /// Reaching the goal: nothing here; the player's and the rivals' versions decide the match.
  virtual void Win() {}
  /// The celebration at the finishing point: turn to the camera, mirror, play "victory".
  void ReachGoal();
  /// A bridge step this character cannot pay: nothing here.
  virtual void OnCantUnlockStep(BridgeSystem::BridgeStep*) {}
  /// The refusal's feedbacks and reaction, then `OnStepRefused` (for a step).
  void FailToUnlockStep(BridgeSystem::BridgeStep* bridgeStep);
  void UnlockGateCompleted(EquationSystem::EquationGate* equationGate);
  void UnlockGateFailed(EquationSystem::EquationGate* equationGate);
  /// Hides the pickup and puts on the first item of the dollar sign named like it that is not worn last.
  void PickItem(PickupSystem::PickupItem& pickupItem);
  /// Takes off the item worn last, if any, so that another (or the same again) can be picked.
  void TakeOffItem();

protected:
  void OnCreate() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
  /// Token collection: a token of the character's team (or free for all) touched while not falling is taken.
  void OnContactStay(Engine::Collider& other) override;
  void OnContactEnd(Engine::Collider& other) override;
  void OnDieHealthEvent() override;
  virtual void HandleLocomotionAnimation();

  NumberSystem::TeamManager* TeamManager() const { return _teamManager.Get(); }
  std::unordered_map<int, Engine::Ref<NumberBody>> NumbersDigit1;
  std::unordered_map<int, Engine::Ref<NumberBody>> NumbersDigit2;
  /// Tokens taken; the rival resets and reads it.
  int CollectedCount = 0;

private:
  /// Files the templates by `NumberIndex` (a repeated index keeps the first, with an error line) and has
  /// `slot` hold a copy of each, so that no digit is cloned while the character races.
  void RegisterTemplates(const std::vector<Engine::Ref<NumberBody>>& templates,
                         std::unordered_map<int, Engine::Ref<NumberBody>>& map, CharacterNumber* slot, int slotNumber);
  /// Gives `animator` the parameters this controller drives, at their resting values, so that the first fall or
  /// showing of a digit adds none mid-race (adding one allocates).
  static void AddParameters(Engine::Animator& animator);
  void ShowDigits(int number, bool force);
  void Place(Engine::SceneObject* object, Engine::Vector3 localPosition, bool force);
  void PunchDollar();
  void PunchBody();
  void OnFall(bool isFalling);
  /// The animators of slot 1 and slot 2 (those showing a digit), then the dollar sign's when `withDollar`.
  template <class Call>
  void ForEachAnimator(bool withDollar, Call&& call);
  void TriggerRightOnDigits();
  void TriggerWrongOnDigits();
  /// The token `other` belongs to, or null: looked up on the first step of a contact and remembered until it ends.
  PickupSystem::NumberPickup* TokenOf(Engine::Collider& other);

  Engine::Ref<NumberSystem::TeamManager> _teamManager;
  Engine::Vector3 _dollarStartScale = Engine::Vector3::One();
  int _currentNumber = 0;
  bool _customMoveTo = false;
  Engine::Vector3 _moveToPoint;
  std::function<void()> _customMoveCallback;
  Engine::Ref<CharacterItem> _currentItem;
  Engine::Ref<PickupSystem::NumberPickup> _lastToken;
  /// A trigger the character stands in and its token, if any. A character stands in a stage's trigger for
  /// thousands of steps, and looking for a token on it and its parents every step was a large part of a frame.
  struct TriggerContact {
    Engine::Ref<Engine::Collider> collider;
    Engine::Ref<PickupSystem::NumberPickup> token;
  };
  std::vector<TriggerContact> _contacts;
};

}  // namespace Ravlin::NumberSystem
