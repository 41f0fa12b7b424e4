#include "game/numbers/CharacterNumber.h"

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/numbers/BlockModelPose.h"
#include "tests/game/numbers/NumberRig.h"

namespace {

using Engine::Vector3;

using CharacterNumberTest = Testing::NumberRig;

TEST_F(CharacterNumberTest, ASlotShownAgainWhileShrinkingStaysShown) {
  MakeRival(10);
  Settle();
  number->SetCurrentNumber(9);
  world.Seconds(0.1);
  number->SetCurrentNumber(10);
  Settle();
  EXPECT_TRUE(Slot2().Object().ActiveSelf());
  number->SetCurrentNumber(15);
  Settle();
  EXPECT_TRUE(Slot2().Object().ActiveSelf());
  EXPECT_EQ(Shown(Slot2()), "Slot 2 Digit 5");
  EXPECT_EQ(Slot2().GetTransform().LocalScale(), Vector3::One());
}

TEST_F(CharacterNumberTest, ASlotHoldsEveryDigitFromTheStartKeepsItsCopiesAndLiveOnesEndAtFullScale) {
  MakeRival(1);
  const auto& children = Slot1().Object().Children();
  auto copies = [&] {
    std::vector<const Engine::SceneObject*> objects;
    for (const auto& child : children) objects.push_back(child.get());
    return objects;
  };
  // A copy of each of the ten digits from creation, so showing each of them makes none.
  const auto reserved = copies();
  EXPECT_EQ(reserved.size(), 10u);
  for (int value = 0; value <= 9; ++value) {
    number->SetCurrentNumber(value);
    Settle();
  }
  EXPECT_EQ(copies(), reserved);

  auto changeOften = [&] {
    // Faster than a shrink lasts, and back and forth, so copies of one digit die at the same time.
    for (int value : {2, 3, 2, 3, 4, 5, 6, 2, 3}) {
      number->SetCurrentNumber(value);
      world.Seconds(0.05);
    }
    Settle();
  };
  // Digits came back while their copies still shrank: the slot made more and keeps them, so once it has met
  // these changes (from 9, then from 3) the same changes again make none.
  changeOften();
  changeOften();
  const auto kept = copies();
  EXPECT_GT(kept.size(), reserved.size());
  for (int round = 0; round < 20; ++round) changeOften();
  EXPECT_EQ(copies(), kept);

  std::size_t active = 0;
  for (const auto& child : children) active += child->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(active, 1u);
  EXPECT_EQ(Shown(Slot1()), "Slot 1 Digit 3");
  EXPECT_EQ(Slot1().GetNumberBody()->GetTransform().LocalScale(), Vector3::One());
}

TEST_F(CharacterNumberTest, AReusedDigitLooksLikeAFreshCopy) {
  MakeRival(4);
  Settle();
  auto* four = Slot1().GetNumberBody();
  Engine::Animator& animator = *four->Animator();
  animator.Play("defeat");
  animator.SetFloat("Speed", 5.0f);
  animator.SetBool("IsFalling", true);
  number->SetCurrentNumber(5);
  Settle();
  EXPECT_FALSE(four->Object().ActiveSelf());

  // The template changed while its copy was parked: the copy takes its scale and material again.
  auto& source = *number->numbersDidgit1[4];
  ASSERT_FALSE(source.bodySkin.empty());
  Engine::MeshRenderer& skin = *four->bodySkin.front();
  Engine::Material* material = skin.SharedMaterial();
  skin.SetSharedMaterial(nullptr);
  source.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
  number->SetCurrentNumber(4, true);
  EXPECT_EQ(Slot1().GetNumberBody(), four);
  EXPECT_TRUE(four->Object().ActiveSelf());
  EXPECT_EQ(four->GetTransform().LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
  EXPECT_EQ(skin.SharedMaterial(), material);
  EXPECT_EQ(animator.CurrentState(), "locomotion");
  EXPECT_EQ(animator.GetFloat("Speed"), 0.0f);
  EXPECT_FALSE(animator.GetBool("IsFalling"));
}

TEST_F(CharacterNumberTest, SetNumberAndSetActiveWithAndWithoutForce) {
  MakeRival(4);
  Settle();
  const auto& templates = number->numbersDidgit1;
  auto* shown = Slot1().GetNumberBody();
  Slot1().SetNumber(*templates[4]);
  EXPECT_EQ(Slot1().GetNumberBody(), shown);
  EXPECT_EQ(world.World().Tweens().PlayingCount(), 0u);

  // Forced: the old clone goes (is parked) at once and the new one keeps the template's own scale.
  templates[7]->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
  Slot1().SetNumber(*templates[7], true);
  EXPECT_FALSE(shown->Object().ActiveSelf());
  EXPECT_EQ(Slot1().GetNumberBody()->GetTransform().LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
  EXPECT_EQ(world.World().Tweens().PlayingCount(), 0u);

  Slot1().GetTransform().SetLocalScale({0.3f, 0.3f, 0.3f});
  Slot1().SetActive(false, true);
  EXPECT_FALSE(Slot1().Object().ActiveSelf());
  EXPECT_EQ(Slot1().GetTransform().LocalScale(), Vector3::One());
  Slot1().SetActive(true);
  world.Frames(1);
  EXPECT_LT(Slot1().GetTransform().LocalScale().x, 0.5f);
  Settle();
  EXPECT_EQ(Slot1().GetTransform().LocalScale(), Vector3::One());
}

TEST_F(CharacterNumberTest, TheAnimatorStatesMoveTheBlocks) {
  MakeRival(8);
  Settle();
  Engine::Animator& animator = *Slot1().GetAnimator();
  auto& pose = *Slot1().GetNumberBody()->Get<Ravlin::NumberSystem::BlockModelPose>();
  Engine::Transform& figure = pose.figure->GetTransform();
  EXPECT_EQ(animator.CurrentState(), "locomotion");
  EXPECT_NEAR(figure.LocalPosition().y, 0.0f, 1e-4f);

  animator.SetTrigger("Happy");
  world.Seconds(0.25);
  EXPECT_EQ(animator.CurrentState(), "happy");
  EXPECT_GT(figure.LocalPosition().y, 0.2f);
  world.Seconds(0.5);
  EXPECT_EQ(animator.CurrentState(), "locomotion");

  animator.SetFloat("Speed", 5.0f);
  world.Seconds(0.3);
  EXPECT_NE(pose.leftLeg->GetTransform().LocalRotation(), Engine::Quaternion::Identity());

  animator.Play("defeat");
  Settle();
  EXPECT_NEAR(figure.LocalEulerAngles().x, 85.0f, 0.5f);
}

}  // namespace
