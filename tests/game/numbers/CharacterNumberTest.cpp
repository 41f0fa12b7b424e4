/*
 * Checks the digit slots and the block models they show. A slot keeps a pool of digit copies as
 * its children: a digit that is replaced shrinks, is parked inactive and is later reset from its
 * template and used again. The tests interrupt these animations, compare the pool before and
 * after, and look for traces of earlier use. The last two tests leave the slots aside, sampling a
 * model's pose frame by frame under animator changes and comparing each digit's blocks with its
 * glyph.
 */
#include "game/numbers/CharacterNumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/numbers/BlockModelPose.h"
#include "game/numbers/BlockModels.h"
#include "tests/game/numbers/NumberRig.h"

namespace {

using Engine::Vector3;

using CharacterNumberTest = Testing::NumberRig;

TEST_F(CharacterNumberTest, ASlotShownAgainWhileShrinkingStaysShown) {
  MakeRival(10);
  Settle();
  // Going from 10 to 9 starts to shrink slot 2 away. The return to 10 comes 0.1 seconds later,
  // before that ends, and the end of the old shrink must not switch the slot off again.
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
  // The children's addresses in order: two equal lists mean that no copy was made, destroyed or
  // moved in between.
  auto copies = [&] {
    std::vector<const Engine::SceneObject*> objects;
    objects.reserve(children.size());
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
  // The fast changes must really have needed extra copies, or the comparison after the 20 rounds
  // would prove nothing.
  EXPECT_GT(kept.size(), reserved.size());
  for (int round = 0; round < 20; ++round) changeOften();
  EXPECT_EQ(copies(), kept);

  std::size_t active = 0;
  for (const auto& child : children) active += child->ActiveSelf() ? 1 : 0;
  // Parked copies stay children of the slot, so exactly one of them may be active.
  EXPECT_EQ(active, 1u);
  EXPECT_EQ(Shown(Slot1()), "Slot 1 Digit 3");
  EXPECT_EQ(Slot1().GetNumberBody()->GetTransform().LocalScale(), Vector3::One());
}

TEST_F(CharacterNumberTest, AReusedDigitLooksLikeAFreshCopy) {
  MakeRival(4);
  Settle();
  auto* four = Slot1().GetNumberBody();
  Engine::Animator& animator = *four->Animator();
  // State, float and bool are all moved off their defaults, so anything left over from this use
  // shows up when the copy returns.
  animator.Play("defeat");
  animator.SetFloat("Speed", 5.0f);
  animator.SetBool("IsFalling", true);
  // Showing 5 sends the copy of 4 off to shrink; after Settle it is parked.
  number->SetCurrentNumber(5);
  Settle();
  EXPECT_FALSE(four->Object().ActiveSelf());

  // The template changed while its copy was parked: the copy takes its scale and material again.
  auto& source = *number->numbersDidgit1[4];
  ASSERT_FALSE(source.bodySkin.empty());
  Engine::MeshRenderer& skin = *four->bodySkin.front();
  // Remembered before it is taken off the copy. The template still has it, so the copy can only
  // get it back from there.
  Engine::Material* material = skin.SharedMaterial();
  skin.SetSharedMaterial(nullptr);
  source.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
  // Forced, so the template's new scale of 2 is there at once instead of at the end of a pop-in.
  number->SetCurrentNumber(4, true);
  // The same object must come back; with a fresh copy the checks below would say nothing about the
  // reset.
  EXPECT_EQ(Slot1().GetNumberBody(), four);
  EXPECT_TRUE(four->Object().ActiveSelf());
  EXPECT_EQ(four->GetTransform().LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
  EXPECT_EQ(skin.SharedMaterial(), material);
  EXPECT_EQ(animator.CurrentState(), "locomotion");
  EXPECT_EQ(animator.GetFloat("Speed"), 0.0f);
  EXPECT_FALSE(animator.GetBool("IsFalling"));
  // It tumbled while it shrank away; shown again, it stands upright at once.
  world.Frames(1);
  EXPECT_EQ(four->Get<Ravlin::NumberSystem::BlockModelPose>()->figure->GetTransform().LocalRotation(),
            Engine::Quaternion::Identity());
}

TEST_F(CharacterNumberTest, SetNumberAndSetActiveWithAndWithoutForce) {
  MakeRival(4);
  Settle();
  const auto& templates = number->numbersDidgit1;
  auto* shown = Slot1().GetNumberBody();
  // The template already shown is ignored: same body, no animation.
  Slot1().SetNumber(*templates[4]);
  EXPECT_EQ(Slot1().GetNumberBody(), shown);
  EXPECT_EQ(world.World().Tweens().PlayingCount(), 0u);

  // Forced: the old clone goes (is parked) at once and the new one keeps the template's own scale.
  templates[7]->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
  Slot1().SetNumber(*templates[7], true);
  EXPECT_FALSE(shown->Object().ActiveSelf());
  EXPECT_EQ(Slot1().GetNumberBody()->GetTransform().LocalScale(), Vector3(2.0f, 2.0f, 2.0f));
  EXPECT_EQ(world.World().Tweens().PlayingCount(), 0u);

  // An odd scale, as an interrupted animation might leave it. The forced hide must put it back to
  // one.
  Slot1().GetTransform().SetLocalScale({0.3f, 0.3f, 0.3f});
  Slot1().SetActive(false, true);
  EXPECT_FALSE(Slot1().Object().ActiveSelf());
  EXPECT_EQ(Slot1().GetTransform().LocalScale(), Vector3::One());
  // Unforced, the slot grows from nothing: still below half size after one frame, full size once
  // settled.
  Slot1().SetActive(true);
  world.Frames(1);
  EXPECT_LT(Slot1().GetTransform().LocalScale().x, 0.5f);
  Settle();
  EXPECT_EQ(Slot1().GetTransform().LocalScale(), Vector3::One());
}

/// What a model's pose did over a run: the most of each motion, and where it ended.
struct Motion {
  // Lifts and feet are distances, swings, tilts and turns are angles in degrees from 0 to 180, and
  // finalHeight is the figure's vertical scale, 1 when standing. The maxima start at 0, so a model
  // that stays still leaves them there.
  float highestLift = 0.0f;
  float mostLegSwing = 0.0f;
  float mostTilt = 0.0f;
  float mostTurn = 0.0f;
  float finalTilt = 0.0f;
  float finalHeight = 0.0f;
  float finalFeet = 0.0f;
  std::string finalState;
};

struct PoseCase {
  std::string name;
  /// Parameter changes, each followed by a run of that many seconds.
  std::vector<std::pair<std::function<void(Engine::Animator&)>, double>> steps;
  std::function<void(const Motion&)> expect;
};

TEST_F(CharacterNumberTest, TheAnimatorParametersAndStatesMoveTheBlocks) {
  // Angles are unsigned and peak at 180, so a full tumble or spin shows as more than 170. The
  // interrupted fall is released after 0.3 seconds, part way round, and must roll on until the
  // tilt is back at 0.
  const std::vector<PoseCase> cases = {
      {"standing",
       {{[](Engine::Animator&) {}, 1.0}},
       [](const Motion& m) {
         EXPECT_NEAR(m.highestLift, 0.0f, 1e-4f);
         EXPECT_NEAR(m.mostLegSwing + m.mostTilt + m.mostTurn, 0.0f, 1e-2f);
         EXPECT_EQ(m.finalHeight, 1.0f);
       }},
      {"walking bobs and swings the legs by Speed",
       {{[](Engine::Animator& a) { a.SetFloat("Speed", 5.0f); }, 1.0}},
       [](const Motion& m) {
         EXPECT_GT(m.highestLift, 0.04f);
         EXPECT_LT(m.highestLift, 0.07f);
         EXPECT_GT(m.mostLegSwing, 25.0f);
         EXPECT_NEAR(m.mostTilt, 0.0f, 1e-2f);
       }},
      {"slow walking moves less",
       {{[](Engine::Animator& a) { a.SetFloat("Speed", 1.0f); }, 2.0}},
       [](const Motion& m) {
         EXPECT_LT(m.highestLift, 0.02f);
         EXPECT_LT(m.mostLegSwing, 10.0f);
       }},
      {"falling tumbles head over heels",
       {{[](Engine::Animator& a) { a.SetBool("IsFalling", true); }, 1.0}},
       [](const Motion& m) {
         EXPECT_GT(m.mostTilt, 170.0f);
         EXPECT_EQ(m.finalState, "locomotion");
       }},
      {"a fall that ended rolls on to upright",
       {{[](Engine::Animator& a) { a.SetBool("IsFalling", true); }, 0.3},
        {[](Engine::Animator& a) { a.SetBool("IsFalling", false); }, 1.0}},
       [](const Motion& m) { EXPECT_NEAR(m.finalTilt, 0.0f, 1e-2f); }},
      {"Happy hops once and walks on",
       {{[](Engine::Animator& a) { a.SetTrigger("Happy"); }, 1.0}},
       [](const Motion& m) {
         EXPECT_GT(m.highestLift, 0.3f);
         EXPECT_EQ(m.finalState, "locomotion");
       }},
      {"victory hops and spins round",
       {{[](Engine::Animator& a) { a.Play("victory"); }, 1.0}},
       [](const Motion& m) {
         EXPECT_GT(m.highestLift, 0.25f);
         EXPECT_GT(m.mostTurn, 170.0f);
         EXPECT_EQ(m.finalState, "victory");
       }},
      {"defeat flattens it where it stands",
       {{[](Engine::Animator& a) { a.Play("defeat"); }, 1.0}},
       [](const Motion& m) {
         EXPECT_NEAR(m.finalHeight, 0.15f, 1e-3f);
         EXPECT_NEAR(m.finalFeet, 0.0f, 1e-4f);
         EXPECT_NEAR(m.mostTurn + m.mostTilt, 0.0f, 1e-2f);
       }},
  };
  for (const PoseCase& poseCase : cases) {
    SCOPED_TRACE(poseCase.name);
    // A model of its own, so no character drives its parameters.
    Engine::SceneObject& holder = world.Create("Model Holder");
    // Inactive while the model is built, so its components first run once all the parts are in
    // place.
    holder.SetActive(false);
    Ravlin::NumberSystem::NumberBody& model =
        Ravlin::NumberSystem::BlockModels::BuildDigit(world.World(), 8, &holder.GetTransform());
    holder.SetActive(true);
    auto& pose = *model.Get<Ravlin::NumberSystem::BlockModelPose>();
    Engine::Transform& figure = pose.figure->GetTransform();
    Engine::Transform& leg = pose.leftLeg->GetTransform();
    // The lowest point of a leg's block, from where it stands at rest.
    auto feet = [&] {
      // The block's centre less half its world height gives its lower edge. World scale is used so
      // that a flattened figure counts: defeat must lower the height without lifting or sinking
      // the feet.
      const Engine::Transform& block = leg.Object().Children()[0]->GetTransform();
      return block.Position().y - block.LossyScale().y / 2.0f;
    };
    // Taken before the first change, as the zero point for finalFeet.
    const float restFeet = feet();
    Motion motion;
    for (const auto& [change, seconds] : poseCase.steps) {
      change(*model.Animator());
      // The seconds become frames at 60 a second: 1.0 gives 60 and 0.3 gives 18. Sampling each
      // frame catches peaks that are over by the end, such as the top of a hop.
      for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
        world.Frames(1);
        motion.highestLift = std::max(motion.highestLift, figure.LocalPosition().y);
        motion.mostLegSwing =
            std::max(motion.mostLegSwing, Engine::Quaternion::Angle(leg.LocalRotation(), figure.LocalRotation()));
        motion.mostTilt =
            std::max(motion.mostTilt, Engine::Vector3::Angle(figure.LocalRotation() * Vector3::Up(), Vector3::Up()));
        // The turn is read from the model's root, while lift and tilt are read from the figure
        // inside it.
        motion.mostTurn = std::max(
            motion.mostTurn,
            Engine::Vector3::Angle(model.GetTransform().LocalRotation() * Vector3::Forward(), Vector3::Forward()));
      }
    }
    motion.finalTilt = Engine::Vector3::Angle(figure.LocalRotation() * Vector3::Up(), Vector3::Up());
    motion.finalHeight = figure.LocalScale().y;
    motion.finalFeet = feet() - restFeet;
    motion.finalState = model.Animator()->CurrentState();
    poseCase.expect(motion);
  }
}

TEST_F(CharacterNumberTest, EveryDigitIsItsGlyphOfBlocks) {
  MakeRival(0);
  namespace Models = Ravlin::NumberSystem::BlockModels;
  for (int digit = 0; digit <= 9; ++digit) {
    SCOPED_TRACE(digit);
    // The template list is ordered by digit, so the index is the digit.
    Ravlin::NumberSystem::NumberBody& model = *number->numbersDidgit1[static_cast<std::size_t>(digit)];
    const Engine::Transform& figure = model.Get<Ravlin::NumberSystem::BlockModelPose>()->figure->GetTransform();
    // Every cell's centre lies in a block of the figure exactly when the glyph lights it, and no two blocks
    // overlap.
    const auto& blocks = figure.Object().Children();
    std::string drawn;
    for (int row = 0; row < Models::GlyphRows; ++row) {
      for (int column = 0; column < Models::GlyphColumns; ++column) {
        int inside = 0;
        for (const auto& block : blocks) {
          const Vector3 centre = block->GetTransform().LocalPosition();
          const Vector3 half = block->GetTransform().LocalScale() * 0.5f;
          // Cells are 0.1 apart. Column 2 is the middle, so column 0 lies at x = -0.2. Rows count
          // from the top while y points up, hence the reversal: the bottom row's centre is at 0.06
          // + 0.05 = 0.11.
          const Vector3 cell = {(static_cast<float>(column) - 2.0f) * 0.1f,
                                0.06f + (static_cast<float>(Models::GlyphRows - 1 - row) + 0.5f) * 0.1f, 0.0f};
          // Half sizes are compared strictly and depth is ignored, so the test is a flat one as
          // seen from the front. Blocks that merely touch do not both claim a cell.
          inside += std::fabs(cell.x - centre.x) < half.x && std::fabs(cell.y - centre.y) < half.y ? 1 : 0;
        }
        EXPECT_LE(inside, 1);
        drawn += inside > 0 ? '#' : '.';
      }
    }
    // The glyph's rows are joined from the top down, the same order in which drawn was filled, so
    // the two strings match cell by cell.
    std::string glyph;
    for (const char* row : Models::DigitGlyph(digit)) glyph += row;
    EXPECT_EQ(drawn, glyph);
    // Fewer blocks than lit cells: runs of cells are one block each.
    EXPECT_LT(blocks.size(), static_cast<std::size_t>(std::count(glyph.begin(), glyph.end(), '#')));
  }
}

}  // namespace
