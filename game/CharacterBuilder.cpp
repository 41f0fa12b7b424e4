/*
 * Assembles a complete character from a description: capsule, health, a motor that moves it, and a
 * number controller with its digits, label and sounds. Build creates the root, switches it off,
 * adds the parts for the kind of character asked for, and then wires them all through the same
 * base pointers. The helpers above it fill the number controller, whose digit models come from a
 * holder shared by the team. The root is switched on last, when the references between the parts
 * are in place.
 */
#include "game/CharacterBuilder.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/physics/CapsuleController.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/TextLabel.h"
#include "engine/world/World.h"
#include "game/core/Character.h"
#include "game/core/Health.h"
#include "game/level/BlockBurst.h"
#include "game/level/FloatingTexts.h"
#include "game/level/LevelLook.h"
#include "game/numbers/BlockModels.h"
#include "game/numbers/CameraFacingBody.h"
#include "game/numbers/CharacterNumber.h"
#include "game/numbers/NumberBody.h"
#include "game/numbers/NumberLabel.h"
#include "game/numbers/WearableModels.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerEarnings.h"
#include "game/player/PlayerFeedback.h"
#include "game/player/PlayerInputs.h"
#include "game/player/PlayerNumber.h"

namespace Ravlin {

namespace {

using Engine::Vector3;
using NumberSystem::CharacterNumberController;
using Player::PlayerController;
using Player::PlayerEarnings;
using Player::PlayerFeedback;
using Player::PlayerInputs;
using Player::PlayerNumber;

constexpr float CapsuleRadius = 0.45f;
constexpr float CapsuleHeight = 1.4f;
/// The digits stand on their legs over the feet.
constexpr float BodyHeight = 0.3f;
constexpr float DigitSpacing = 0.3f;
constexpr float DollarSpacing = 0.55f;
/// The number label floats above the digits and whatever item the dollar sign wears; its size (in hundredths of a
/// unit) reads at 270 x 480 from the race's camera.
constexpr float NumberLabelHeight = 2.3f;
constexpr float NumberLabelSize = 90.0f;

/// Read from behind (the model's +x on the viewer's right): the tens, the ones, then the dollar sign, "12$".
void LayOut(CharacterNumberController& number) {
  // In the dollar layouts the field ending in Digit1 is the right-hand place, where the sign goes.
  // For "12$" that puts the 1 at -0.55 (Digit2), the 2 at 0 (Digit3) and the sign at 0.55
  // (Digit1).
  number.oneDigitNumberPos = Vector3::Zero();
  number.twoDigitsNumberFirstPos = {-DigitSpacing, 0.0f, 0.0f};
  number.twoDigitsNumberSecondPos = {DigitSpacing, 0.0f, 0.0f};
  number.dollar1Digit1 = {DigitSpacing, 0.0f, 0.0f};
  number.dollar1Digit2 = {-DigitSpacing, 0.0f, 0.0f};
  number.dollar2Digit1 = {DollarSpacing, 0.0f, 0.0f};
  number.dollar2Digit2 = {-DollarSpacing, 0.0f, 0.0f};
  number.dollar2Digit3 = Vector3::Zero();
}

/// The two template sets of a team, shared by the team's characters: an inactive root object of the scene
/// (kept out of the characters, which would otherwise carry twenty idle models along on every move).
void TakeTemplates(Engine::World& world, Engine::SceneObject& root, Core::TeamType team,
                   CharacterNumberController& number) {
  // The name is the key under which later characters find the holder, so it must come out the same
  // for the same team. The remainder keeps the index within 0 to 3, and at() throws should the
  // table be shorter.
  const std::string name = "Digit Templates - " +
                           std::string(Engine::EnumNames<Core::TeamType>::names.at(static_cast<std::size_t>(team) % 4));
  // The first character of a team finds nothing and builds the holder; the next one finds it by
  // name. A root that belongs to no scene cannot search and builds its own.
  Engine::SceneObject* holder = root.GetScene() != nullptr ? root.GetScene()->FindRoot(name) : nullptr;
  if (holder == nullptr) {
    holder = &world.CreateObject(name);
    // Switched off before the models are built, so that they are never active in the scene while
    // they are being made.
    holder->SetActive(false);
    for (const char* slot : {"Slot 1", "Slot 2"}) {
      Engine::SceneObject& set = world.CreateObject(slot, &holder->GetTransform());
      for (int digit = 0; digit <= 9; ++digit) {
        NumberSystem::NumberBody& model = NumberSystem::BlockModels::BuildDigit(world, digit, &set.GetTransform());
        model.Object().SetName(std::string(slot) + " " + model.Object().Name());
      }
    }
  }
  // The sets are told apart by position: child 0 is "Slot 1" and child 1 is "Slot 2", as created
  // above, so nothing may be inserted before them. The search is asked to take in inactive
  // objects, because the whole holder is switched off.
  for (NumberSystem::NumberBody* model : holder->Children()[0]->GetAllInChildren<NumberSystem::NumberBody>(true)) {
    number.numbersDidgit1.emplace_back(model);
  }
  for (NumberSystem::NumberBody* model : holder->Children()[1]->GetAllInChildren<NumberSystem::NumberBody>(true)) {
    number.numbersDidgit2.emplace_back(model);
  }
}

/// The label of the number above the character's head.
NumberSystem::NumberLabel& BuildNumberLabel(Engine::World& world, Engine::SceneObject& root) {
  Engine::SceneObject& object = world.CreateObject("Number Label", &root.GetTransform());
  // Measured from the root and not from the body: at 2.3 the label sits 2.0 above the body's
  // origin, which is itself at 0.3.
  object.GetTransform().SetLocalPosition({0.0f, NumberLabelHeight, 0.0f});
  auto& text = object.AddComponent<Engine::TextLabel>();
  text.worldSpace = true;
  // 90 hundredths make a size of 0.9 units.
  text.fontSize = NumberLabelSize;
  text.outlineColor = LevelSystem::LevelLook::Colors::LabelOutline;
  auto& label = object.AddComponent<NumberSystem::NumberLabel>();
  label.text = text;
  return label;
}

/// The slots and the dollar sign under the visual root.
void BuildNumberDisplay(Engine::World& world, Engine::SceneObject& root, CharacterNumberController& number,
                        bool withDollar) {
  Engine::SceneObject& body = world.CreateObject("Body", &root.GetTransform());
  body.GetTransform().SetLocalPosition({0.0f, BodyHeight, 0.0f});
  body.AddComponent<NumberSystem::CameraFacingBody>();
  number.body = body;
  number.characterNumberBody1 =
      world.CreateObject("Digit Slot 1", &body.GetTransform()).AddComponent<NumberSystem::CharacterNumber>();
  number.characterNumberBody2 =
      world.CreateObject("Digit Slot 2", &body.GetTransform()).AddComponent<NumberSystem::CharacterNumber>();
  // Without a dollar sign the controller's animator and skin stay unset, and no wearables are
  // built, since they hang from the sign's animator.
  if (withDollar) {
    NumberSystem::BlockModels::Dollar dollar = NumberSystem::BlockModels::BuildDollar(world, &body.GetTransform());
    number.dollarAnimator = dollar.animator;
    // Only the skin is moved out, so the animator can still be used on the next line.
    number.dollarSkin = std::move(dollar.skin);
    NumberSystem::WearableModels::Build(world, dollar.animator->GetTransform());
  }
}

/// The player's own feedback, with its texts and bursts on an object of their own beside the character (they
/// stay where they were shown while the character walks on).
void AddFeedback(Engine::World& world, Engine::SceneObject& root, CharacterNumberController& number,
                 Engine::Transform* parent) {
  // A sibling of the character, so hiding the root does not hide it; with a null parent it has no
  // parent either.
  Engine::SceneObject& effects = world.CreateObject(root.Name() + " Effects", parent);
  auto& feedback = root.AddComponent<PlayerFeedback>();
  feedback.number = number;
  feedback.texts = effects.AddComponent<LevelSystem::FloatingTexts>();
  feedback.burst = effects.AddComponent<LevelSystem::BlockBurst>();
}

}  // namespace

BuiltCharacter CharacterBuilder::Build(Engine::World& world, const CharacterDescription& description,
                                       Engine::Transform* parent) {
  Engine::SceneObject& root = world.CreateObject(description.name, parent);
  // Nothing is created before everything is wired.
  root.SetActive(false);
  root.SetLayer(description.layer);
  // A world position, set after parenting, so an offset of the parent does not shift the
  // character.
  root.GetTransform().SetPosition(description.position);

  auto& capsule = root.AddComponent<Engine::CapsuleController>();
  capsule.radius = CapsuleRadius;
  capsule.height = CapsuleHeight;
  // Half the height, 0.7, puts the capsule's lower end at the root's origin, which is therefore
  // the character's feet.
  capsule.center = {0.0f, CapsuleHeight / 2.0f, 0.0f};
  auto& health = root.AddComponent<Core::Health>();

  Core::Character* motor = nullptr;
  CharacterNumberController* number = nullptr;
  // The player flag is tested first, so makeParts is ignored for a player. Each branch has to
  // leave both motor and number set, because the shared wiring below dereferences them without a
  // test.
  if (description.isPlayer) {
    auto& inputs = root.AddComponent<PlayerInputs>();
    inputs.joystick = description.joystick;
    auto& player = root.AddComponent<PlayerController>();
    auto& playerNumber = root.AddComponent<PlayerNumber>();
    root.AddComponent<PlayerEarnings>().number = playerNumber;
    AddFeedback(world, root, playerNumber, parent);
    player.playerInputs = inputs;
    player.playerNumber = playerNumber;
    motor = &player;
    number = &playerNumber;
  } else if (description.makeParts != nullptr) {
    // The callback adds its own components to the switched-off root and must return a motor and a
    // number, neither null. Their health, team, start value and layout are assigned afterwards, so
    // values it gives those fields are overwritten.
    const CharacterParts parts = description.makeParts(root);
    motor = parts.motor;
    number = parts.number;
  } else {
    motor = &root.AddComponent<Core::Character>();
    number = &root.AddComponent<CharacterNumberController>();
  }
  // From here on the kind of character no longer matters: the fields belong to the base types, and
  // the same lines serve the player, custom parts and the plain character.
  motor->health = health;
  motor->priority = description.priority;
  motor->groundLayer = description.groundLayer;
  number->character = motor;
  number->teamType = description.team;
  number->startValue = description.startValue;
  LayOut(*number);
  Engine::Transform& feedbacks = root.GetTransform();
  number->addNumberFeedbacks =
      Core::GameSounds::Feedback(world, "Add Number Feedbacks", feedbacks, description.sounds.pickUp);
  number->removeNumberFeedbacks =
      Core::GameSounds::Feedback(world, "Remove Number Feedbacks", feedbacks, description.sounds.pay);
  number->failUnlockStepFeedbacks =
      Core::GameSounds::Feedback(world, "Fail Unlock Step Feedbacks", feedbacks, description.sounds.refuse);
  BuildNumberDisplay(world, root, *number, description.withDollar);
  NumberSystem::NumberLabel& label = BuildNumberLabel(world, root);
  // AddFeedback ran before the label existed, so the label is handed over here. Characters without
  // a PlayerFeedback get null from Get and are passed over.
  if (auto* feedback = root.Get<PlayerFeedback>()) feedback->numberLabel = label;
  TakeTemplates(world, root, description.team, *number);

  // Creation steps held back by the inactive root can run from this point, so a reference they
  // read has to be assigned above this line.
  root.SetActive(true);
  // The pointers refer to the root and to components of the character; the caller must not use
  // them once the root has been destroyed.
  return {&root, motor, &health, number};
}

}  // namespace Ravlin
