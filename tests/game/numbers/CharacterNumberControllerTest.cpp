/*
 * Follows a character's number from the controller to what is seen and heard of it: the digit
 * templates in two slots, the change event, feedbacks, tweens and animators. Each test builds a
 * rival through the rig, which subscribes to the event and applies the test's own settings before
 * the character is activated. The slot helpers read the rival made last. Most checks come after a
 * settling pause, because digits pop, shrink and slide; those on punches, triggers or tween counts
 * must come before it.
 */
#include "game/numbers/CharacterNumberController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Character.h"
#include "game/core/Health.h"
#include "tests/game/numbers/NumberRig.h"

namespace {

using Engine::Vector3;
using Ravlin::NumberSystem::CharacterNumberController;

using CharacterNumberControllerTest = Testing::NumberRig;

TEST_F(CharacterNumberControllerTest, CreationShowsOneOneAtOnce) {
  MakeRival(1);
  // The rig subscribes while the rival is still inactive, so the report made on creation is
  // caught, and it must come exactly once.
  EXPECT_EQ(reported, std::vector<int>{1});
  EXPECT_EQ(Shown(Slot1()), "Slot 1 Digit 1");
  EXPECT_FALSE(Slot2().IsActive());
  EXPECT_FALSE(Slot2().Object().ActiveSelf());
  // No pop-in, shrink or slide: only the body and dollar punches play.
  EXPECT_EQ(Slot1().GetNumberBody()->GetTransform().LocalScale(), Vector3::One());
  EXPECT_EQ(world.World().Tweens().PlayingCount(), 2u);
  // A lone digit beside a dollar sign takes the place named here at once, without sliding to it.
  EXPECT_EQ(Slot1().GetTransform().LocalPosition(), number->dollar1Digit2);
}

TEST_F(CharacterNumberControllerTest, ChangesOfNumberSwapOnlyTheDigitsThatChange) {
  struct Case {
    int start;
    int change;  // added; negative: removed
    int number;
    // The reports expected from the change alone; an empty list means that the number stays as it
    // was and no event is sent.
    std::vector<int> reported;
    std::string slot1;
    std::string slot2;  // empty: hidden
  };
  // The number stays within 0 and 99: 99 + 4 remains 99 and sends no event, while 3 - 5 stops at 0
  // and reports it. Adding 0 to 4 changes nothing either.
  const Case cases[] = {
      {7, 5, 12, {12}, "Slot 1 Digit 1", "Slot 2 Digit 2"},
      {12, -3, 9, {9}, "Slot 1 Digit 9", ""},
      {99, 4, 99, {}, "Slot 1 Digit 9", "Slot 2 Digit 9"},
      {25, 1, 26, {26}, "Slot 1 Digit 2", "Slot 2 Digit 6"},
      {3, -5, 0, {0}, "Slot 1 Digit 0", ""},
      {4, 0, 4, {}, "Slot 1 Digit 4", ""},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(std::to_string(item.start) + " changed by " + std::to_string(item.change));
    CharacterNumberController& controller = MakeRival(item.start);
    // Lets the tweens of creation end, so that the count of zero checked below speaks only of the
    // change.
    Settle();
    // Drops the starting value, which creation has already reported.
    reported.clear();
    // Kept to compare by address: if the leading digit is unchanged, the slot must hold the very
    // same body, not a new one of the same template.
    const auto* tensBefore = Slot1().GetNumberBody();
    if (item.change >= 0) {
      controller.AddNumber(item.change);
    } else {
      controller.RemoveNumber(-item.change);
    }
    EXPECT_EQ(controller.CurrentNumber(), item.number);
    EXPECT_EQ(reported, item.reported);
    // The feedbacks play even when the number cannot change.
    EXPECT_TRUE((item.change >= 0 ? controller.addNumberFeedbacks : controller.removeNumberFeedbacks)->IsPlaying());
    if (item.reported.empty()) {
      EXPECT_EQ(world.World().Tweens().PlayingCount(), 0u);
    }
    // Compares the first digit of the old number with the one expected in slot 1. For 25 to 26
    // both are 2, so the body must be kept; for 12 to 9 it is 1 against 9, so it is swapped.
    const bool sameTens = item.slot1 == "Slot 1 Digit " + std::to_string(item.start).substr(0, 1);
    if (sameTens) {
      EXPECT_EQ(Slot1().GetNumberBody(), tensBefore);
    }
    Settle();
    EXPECT_EQ(Shown(Slot1()), item.slot1);
    EXPECT_EQ(Slot2().Object().ActiveSelf(), !item.slot2.empty());
    if (!item.slot2.empty()) {
      EXPECT_EQ(Shown(Slot2()), item.slot2);
    }
  }
}

TEST_F(CharacterNumberControllerTest, TheDollarLayoutNeedsTheDollarSignAndTheSwitch) {
  struct Case {
    bool withDollar;
    bool useDollar;
    int number;
    Vector3 slot1;
    Vector3 slot2;
  };
  // The builder's layout: the digits side by side 0.3 off centre, or left of the dollar sign.
  const Case cases[] = {
      {true, true, 5, {-0.3f, 0.0f, 0.0f}, {}},
      {true, true, 42, {-0.55f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
      {true, false, 5, {0.0f, 0.0f, 0.0f}, {}},
      {true, false, 42, {-0.3f, 0.0f, 0.0f}, {0.3f, 0.0f, 0.0f}},
      {false, true, 42, {-0.3f, 0.0f, 0.0f}, {0.3f, 0.0f, 0.0f}},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(testing::Message() << "dollar " << item.withDollar << ", useDollar " << item.useDollar << ", "
                                    << item.number);
    // The switch is set before activation, and the rival starts at 1, so a case with 42 also goes
    // from one digit to two.
    CharacterNumberController& controller = MakeRival(
        1, [&](CharacterNumberController& c) { c.useDollar = item.useDollar; }, item.withDollar);
    Settle();
    controller.SetCurrentNumber(item.number);
    // Few enough frames to catch the dollar sign in the middle of its punch; after settling there
    // would be nothing left to see.
    world.Frames(3);
    // The dollar sign punches whatever the layout.
    if (item.withDollar) {
      EXPECT_NE(controller.dollarAnimator->GetTransform().LocalScale(), Vector3::One());
    }
    Settle();
    auto near = [](Vector3 a, Vector3 b) { return (a - b).Magnitude() < 1e-4f; };
    EXPECT_TRUE(near(Slot1().GetTransform().LocalPosition(), item.slot1));
    if (item.number >= 10) {
      EXPECT_TRUE(near(Slot2().GetTransform().LocalPosition(), item.slot2));
    }
  }
}

TEST_F(CharacterNumberControllerTest, MoveToWalksToThePointAndCallsBackOnce) {
  CharacterNumberController& controller = MakeRival(1);
  Engine::SceneObject& goal = world.Create("Finish");
  const Vector3 start = controller.GetTransform().Position();
  goal.GetTransform().SetPosition(start + Vector3(0.0f, 0.0f, 3.0f));
  int arrivals = 0;
  controller.MoveTo(goal.GetTransform(), [&arrivals] { ++arrivals; });
  // The target point was taken when MoveTo was called, so moving the goal to 30 away must not
  // lengthen the walk.
  goal.GetTransform().SetPosition(start + Vector3(0.0f, 0.0f, 30.0f));  // not followed
  int frames = 0;
  while (controller.CustomMoveTo() && frames++ < 300) world.Frames(1);
  // The loop above gives up after 300 frames, so a character that never arrives fails here instead
  // of hanging the test. The count goes up only while the walk is still on.
  EXPECT_EQ(arrivals, 1);
  Vector3 left = controller.MoveToPoint() - controller.GetTransform().Position();
  // Height is left out, as arrival is judged by the distance along the ground.
  left.y = 0.0f;
  EXPECT_LE(left.Magnitude(), 0.2f);
  // The walk ends within 0.2 of the point, so 2.8 of the 3 units are covered at moveSpeed, with 60
  // frames to the second.
  EXPECT_NEAR(frames / 60.0f, 2.8f / controller.moveSpeed, 0.1f);

  // A point 0.1 away is reached on the next frame.
  goal.GetTransform().SetPosition(controller.GetTransform().Position() + Vector3(0.1f, 0.0f, 0.0f));
  controller.MoveTo(goal.GetTransform(), [&arrivals] { ++arrivals; });
  world.Frames(1);
  EXPECT_FALSE(controller.CustomMoveTo());
  EXPECT_EQ(arrivals, 2);
  // Extra frames would reveal a callback that is kept and called again after arrival.
  world.Frames(3);
  EXPECT_EQ(arrivals, 2);
}

TEST_F(CharacterNumberControllerTest, AFailedGateFellsEvenACharacterThatCannotFall) {
  CharacterNumberController& controller = MakeRival(7);
  Ravlin::Core::Character& motor = *controller.character;
  // Forbids ordinary falls, so the fall below can only come from the failed gate overriding this
  // switch.
  motor.canFall = false;
  // Removes whatever building the rival logged, so that the empty log below speaks of the gate
  // alone.
  world.LogLines().Clear();
  controller.UnlockGateFailed(nullptr);
  EXPECT_TRUE(motor.IsFalling());
  // Straight backwards at 20, whichever way the character faces.
  const Vector3 expected = motor.GetTransform().Forward() * -20.0f;
  EXPECT_TRUE((motor.KnockBackVelocity() - expected).Magnitude() < 1e-4f);
  EXPECT_TRUE(world.LogLines().Lines().empty()) << "the gate tells of its refusal; the digits only shake";
  // The motor falls at once, but the animators are given the flag only when the next frame runs.
  world.Frames(1);
  EXPECT_TRUE(Slot1().GetAnimator()->GetBool("IsFalling"));
  EXPECT_TRUE(controller.dollarAnimator->GetBool("IsFalling"));
}

TEST_F(CharacterNumberControllerTest, TheAnimatorsFollowTheMatch) {
  CharacterNumberController& controller = MakeRival(42);
  Settle();
  controller.UnlockGateCompleted(nullptr);
  // Read before any frame runs, while the triggers are still waiting in the animators. Both digits
  // cheer; the dollar sign does not.
  EXPECT_TRUE(Slot1().GetAnimator()->IsTriggerSet("Happy"));
  EXPECT_TRUE(Slot2().GetAnimator()->IsTriggerSet("Happy"));
  EXPECT_FALSE(controller.dollarAnimator->IsTriggerSet("Happy"));

  controller.character->MoveController({0.0f, 0.0f, 0.1f});
  world.Frames(2);
  EXPECT_GT(Slot1().GetAnimator()->GetFloat("Speed"), 0.5f);

  controller.ReachGoal();
  Settle();
  // Reaching the goal mirrors the character along x.
  EXPECT_EQ(controller.GetTransform().LocalScale(), Vector3(-1.0f, 1.0f, 1.0f));
  EXPECT_EQ(controller.dollarAnimator->CurrentState(), "victory");
  // Death comes after the victory, so the dollar sign also shows that defeat replaces a state
  // already reached.
  controller.character->GetHealth()->ForceDie();
  for (auto* animator : {Slot1().GetAnimator(), Slot2().GetAnimator(), controller.dollarAnimator.Get()}) {
    EXPECT_EQ(animator->CurrentState(), "defeat");
  }
}

TEST_F(CharacterNumberControllerTest, ARepeatedNumberIndexKeepsTheFirstTemplateWithOneErrorLine) {
  // The fourth template now claims 2 as well, which leaves two templates for 2 and none for 3.
  CharacterNumberController& controller =
      MakeRival(1, [](CharacterNumberController& c) { c.numbersDidgit1[3]->numberIndex = 2; });
  EXPECT_EQ(world.LogLines().Count("two digit templates of slot 1 have NumberIndex 2"), 1u);
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "CharacterNumberController on Rival"));
  EXPECT_EQ(Shown(Slot1()), "Slot 1 Digit 1");
  controller.SetCurrentNumber(2);
  Settle();
  // The template's name tells which of the two was kept: the renumbered one was named before its
  // index changed.
  EXPECT_EQ(Shown(Slot1()), "Slot 1 Digit 2");
  // No template of 3 is left: the display keeps its digit; later templates still serve.
  controller.SetCurrentNumber(3);
  Settle();
  EXPECT_EQ(Shown(Slot1()), "Slot 1 Digit 2");
  controller.SetCurrentNumber(8);
  Settle();
  EXPECT_EQ(Shown(Slot1()), "Slot 1 Digit 8");
}

TEST_F(CharacterNumberControllerTest, MissingOptionalPartsAreSkipped) {
  CharacterNumberController& controller = MakeRival(
      5,
      [](CharacterNumberController& c) {
        // The rig assigns its feedbacks before it runs this function, so clearing them here lasts.
        c.addNumberFeedbacks = nullptr;
        c.removeNumberFeedbacks = nullptr;
        c.numbersDidgit2.clear();
      },
      false);
  // 5 + 30 - 1 = 34 has two digits, so the second slot is really asked for a digit it has no
  // template for. The number itself must still be right.
  controller.AddNumber(30);
  controller.RemoveNumber(1);
  controller.FailToUnlockStep(nullptr);
  controller.ReachGoal();
  Settle();
  EXPECT_EQ(controller.CurrentNumber(), 34);
  EXPECT_EQ(Shown(Slot1()), "Slot 1 Digit 3");
  EXPECT_EQ(Shown(Slot2()), "");
  EXPECT_FALSE(world.LogLines().Contains(Engine::LogLevel::Error, ""));
}

TEST_F(CharacterNumberControllerTest, AClonedCharacterRunsOnItsOwnParts) {
  CharacterNumberController& original = MakeRival(7);
  Settle();
  // References to parts inside the character must point into the copy, while the digit templates,
  // which lie outside it, remain shared with the original.
  Engine::SceneObject& copy = world.World().Clone(*built.object, {0.0f, 0.0f, 8.0f}, Engine::Quaternion::Identity());
  auto& clone = *copy.Get<CharacterNumberController>();
  EXPECT_TRUE(clone.characterNumberBody1->GetTransform().IsChildOf(copy.GetTransform()));
  EXPECT_EQ(clone.character.Get(), copy.Get<Ravlin::Core::Character>());
  EXPECT_EQ(clone.numbersDidgit1[4].Get(), original.numbersDidgit1[4].Get());
  // 7 + 5 = 12 brings the clone's second slot into use, so its digit is made after the cloning and
  // must still hang under the copy.
  clone.AddNumber(5);
  Settle();
  EXPECT_EQ(original.CurrentNumber(), 7);
  EXPECT_EQ(Shown(*clone.characterNumberBody2), "Slot 2 Digit 2");
  for (const auto& skin : clone.characterNumberBody2->GetNumberBody()->bodySkin) {
    EXPECT_TRUE(skin->GetTransform().IsChildOf(copy.GetTransform()));
  }
}

}  // namespace
