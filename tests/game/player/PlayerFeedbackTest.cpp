/*
 * Checks what the player sees and feels on taking a token or stepping on a bridge: floating texts,
 * block bursts, a flashing and sinking plank, a shaking barrier and vibrations. The fixture
 * records the vibrations in the order they come. Its helpers Showing and Flying go through the
 * feedback's labels and blocks and keep the active ones, so an empty result means that nothing is
 * on view. The tests bring about a contact with Touch and read the effects at once; two of them
 * then let time pass to see the effects end.
 */
#include "game/player/PlayerFeedback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextLabel.h"
#include "game/LevelBuilder.h"
#include "game/level/BlockBurst.h"
#include "game/level/Bridge.h"
#include "game/level/BridgeStep.h"
#include "game/level/FloatingTexts.h"
#include "game/level/PickupArea.h"
#include "game/numbers/NumberPickup.h"
#include "game/numbers/TeamData.h"
#include "tests/game/level/WorldRig.h"

namespace {

using Engine::Vector3;
using Ravlin::Core::TeamType;

class PlayerFeedbackTest : public Testing::WorldRig {
protected:
  void SetUp() override {
    WorldRig::SetUp();
    // Subscribed before a test adds its characters, so no vibration they cause goes unrecorded.
    world.World().Haptics().OnVibrate.Subscribe([this](Engine::HapticKind kind) { vibrations.push_back(kind); });
  }

  // Works only for characters that carry a PlayerFeedback, as those from AddPlayer do.
  Ravlin::Player::PlayerFeedback& Feedback(Ravlin::NumberSystem::CharacterNumberController& player) {
    return *player.Get<Ravlin::Player::PlayerFeedback>();
  }
  /// The texts showing now.
  std::vector<const Engine::TextLabel*> Showing(Ravlin::NumberSystem::CharacterNumberController& player) {
    // Holds pointers to the feedback's own labels, not copies, so a caller can keep one and watch
    // it move and fade.
    std::vector<const Engine::TextLabel*> showing;
    for (const auto& label : Feedback(player).texts->Labels()) {
      if (label->Object().ActiveSelf()) showing.push_back(label.Get());
    }
    return showing;
  }
  std::vector<const Engine::MeshRenderer*> Flying(Ravlin::NumberSystem::CharacterNumberController& player) {
    std::vector<const Engine::MeshRenderer*> flying;
    for (const auto& block : Feedback(player).burst->Blocks()) {
      if (block->Object().ActiveSelf()) flying.push_back(block.Get());
    }
    return flying;
  }

  std::vector<Engine::HapticKind> vibrations;
};

TEST_F(PlayerFeedbackTest, ATakenTokenShowsItsChangeRisingAndFadingInABurstOfItsColour) {
  struct Case {
    int value;
    const char* text;
    bool gain;
  };
  float x = -20.0f;
  // The loss is written with the minus sign U+2212, not with the ASCII hyphen, so the label has to
  // use the same character.
  for (const Case item : {Case{2, "+2", true}, Case{-3, "\u22123", false}}) {
    SCOPED_TRACE(item.text);
    // Raised before use: the cases stand at x = -10 and x = 0, which keeps the first case's player
    // away from the second token.
    x += 10.0f;
    const Vector3 spot = {x, 0.0f, 0.0f};
    Ravlin::LevelSystem::Stage& place = AddStage(spot, {6.0f, 4.0f, 6.0f});
    auto& token =
        *Ravlin::LevelBuilder::BuildPickupArea(world.World(), place, std::vector<Vector3>{spot}, item.value).pickups[0];
    // The token belongs to Team1, and canPickAnyTeam lets the player take it all the same. The
    // burst can then be seen to wear the coin's material and not that of the taker's team.
    token.canPickAnyTeam = true;
    token.InitializePickup(nullptr, teams->Team1Data());
    token.SetActive(true, true);
    auto& player = *AddPlayer(spot).number;
    // Drops what the previous case or the building of this player may have recorded, so the exact
    // comparison below covers this touch alone.
    vibrations.clear();
    Touch();
    ASSERT_FALSE(token.IsActive());

    const std::vector<const Engine::TextLabel*> texts = Showing(player);
    ASSERT_EQ(texts.size(), 1u);
    const Engine::TextLabel& text = *texts[0];
    EXPECT_EQ(text.text, item.text);
    EXPECT_TRUE(text.worldSpace);
    // Compares two truth values, so the loss case requires that green is not above red.
    EXPECT_EQ(text.color.g > text.color.r, item.gain) << "green for a gain, red for a loss";
    const Vector3 coin = token.body->GetTransform().Position();
    const Vector3 shownAt = text.GetTransform().Position();
    // Over the number label of the player standing on the coin.
    EXPECT_LT(Vector3::Distance({shownAt.x, 0.0f, shownAt.z}, {coin.x, 0.0f, coin.z}), 1.0f) << "by the coin";
    EXPECT_GT(shownAt.y, coin.y) << "above the coin";

    const std::vector<const Engine::MeshRenderer*> blocks = Flying(player);
    ASSERT_EQ(blocks.size(), 8u);
    for (const Engine::MeshRenderer* block : blocks) {
      EXPECT_EQ(block->SharedMaterial(), teams->Team1Data().teamMaterial) << "the coin's colour";
    }
    EXPECT_EQ(vibrations, std::vector<Engine::HapticKind>{Engine::HapticKind::Light});

    const float alpha = text.color.a;
    const Vector3 on = {0.0f, 0.0f, 2.0f};
    // The player moves 2 along z while the text is in the air. A text tied to the place of the
    // pick-up would stay at shownAt.z and fail below.
    player.GetTransform().SetPosition(spot + on);
    world.Seconds(0.4);
    const Vector3 now = text.GetTransform().Position();
    EXPECT_NEAR(now.x, shownAt.x + on.x, 1e-3f) << "along with the player";
    EXPECT_NEAR(now.z, shownAt.z + on.z, 1e-3f) << "along with the player";
    EXPECT_GT(now.y, shownAt.y + 0.5f) << "it rises";
    EXPECT_LT(text.color.a, alpha) << "and fades";
    for (const Engine::MeshRenderer* block : blocks) {
      // Measured from the coin, not from the player, who has just been moved.
      EXPECT_GT(Vector3::Distance(block->GetTransform().Position(), coin), 0.3f) << "thrown out";
    }
    // With the 0.4 seconds above, this makes one second since the touch, by which time both the
    // text and the burst must be over.
    world.Seconds(0.6);
    EXPECT_TRUE(Showing(player).empty());
    EXPECT_TRUE(Flying(player).empty());
  }
}

TEST_F(PlayerFeedbackTest, WithHapticsOffAPickUpIsSilentToTheHand) {
  // Only the vibration is switched off. The text is checked as well, so the empty list below
  // cannot be the result of a pick-up that gave no feedback at all.
  world.World().Haptics().SetEnabled(false);
  Ravlin::LevelSystem::Stage& place = AddStage({}, {6.0f, 4.0f, 6.0f});
  auto& token = *Ravlin::LevelBuilder::BuildPickupArea(world.World(), place, std::vector<Vector3>{{}}).pickups[0];
  token.InitializePickup(nullptr, teams->PlayerTeamData());
  token.SetActive(true, true);
  auto& player = *AddPlayer().number;
  Touch();
  ASSERT_FALSE(token.IsActive());
  EXPECT_EQ(Showing(player).size(), 1u) << "the text still shows";
  EXPECT_TRUE(vibrations.empty());
}

TEST_F(PlayerFeedbackTest, APaidStepFlashesDipsAndVibratesARefusedOneShakesAndSaysWhatIsMissing) {
  Ravlin::BridgeSystem::Bridge& bridge = AddBridge(nullptr, {0.0f, 0.0f, 10.0f}, 2);
  Ravlin::BridgeSystem::BridgeStep& first = *bridge.allSteps[0];
  Ravlin::BridgeSystem::BridgeStep& second = *bridge.allSteps[1];
  // The first step costs 1 and takes the whole start number of 1. That leaves 0 against the 4 set
  // here, so the second step must be refused.
  second.Setup(4);
  // On the first step, short of the second.
  auto& player = *AddPlayer({0.0f, 0.0f, 9.8f}).number;
  std::vector<int> paid;
  player.OnStepPaid.Subscribe([&](Ravlin::BridgeSystem::BridgeStep& step) { paid.push_back(step.Cost()); });
  Touch();
  ASSERT_FALSE(first.IsLocked());
  EXPECT_EQ(paid, std::vector<int>{1});
  EXPECT_EQ(vibrations, std::vector<Engine::HapticKind>{Engine::HapticKind::Medium});
  ASSERT_TRUE(first.flash);
  EXPECT_TRUE(first.flash->Object().ActiveSelf()) << "the plank flashes";
  EXPECT_LT(first.body->GetTransform().LocalPosition().y, 0.0f) << "and sinks";
  world.Seconds(0.5);
  EXPECT_FALSE(first.flash->Object().ActiveSelf());
  EXPECT_NEAR(first.body->GetTransform().LocalPosition().y, 0.0f, 1e-4f) << "back where it lies";

  // With 0 left, the next step (4) is refused: 4 are missing.
  player.GetTransform().SetPosition({0.0f, 0.0f, 11.5f});
  Touch();
  ASSERT_TRUE(second.IsLocked());
  ASSERT_TRUE(second.block->ActiveSelf());
  const std::vector<const Engine::TextLabel*> texts = Showing(player);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, "need 4");
  EXPECT_GT(texts[0]->GetTransform().Position().y, second.block->GetTransform().Position().y);
  // The shake moves the block's first child and not the block itself, so the child's local x is
  // the offset from its resting place at 0.
  Engine::Transform& barrier = second.block->Children().front()->GetTransform();
  EXPECT_GT(std::abs(barrier.LocalPosition().x), 1e-3f) << "the barrier shakes";
  world.Seconds(0.5);
  EXPECT_NEAR(barrier.LocalPosition().x, 0.0f, 1e-4f) << "and stands still again";
  // Both counts are still those of the first step: the refusal neither raised OnStepPaid nor
  // vibrated.
  EXPECT_EQ(paid.size(), 1u);
  EXPECT_EQ(vibrations.size(), 1u) << "a refusal does not vibrate";
}

TEST_F(PlayerFeedbackTest, ARivalsPaymentFlashesTheStepButShowsAndVibratesNothing) {
  Ravlin::BridgeSystem::Bridge& bridge = AddBridge(nullptr, {0.0f, 0.0f, 10.0f}, 1);
  // Stands 10 units to the side, off the bridge, so a text or vibration seen here could only come
  // from the rival's payment.
  auto& player = *AddPlayer({10.0f, 0.0f, 0.0f}).number;
  AddNumber(TeamType::Team1, {0.0f, 0.0f, 10.5f}, 3);
  Touch();
  ASSERT_FALSE(bridge.allSteps[0]->IsLocked());
  // The flash belongs to the step and runs for a rival's payment too, while the texts belong to
  // the player's own feedback.
  EXPECT_TRUE(bridge.allSteps[0]->flash->Object().ActiveSelf());
  EXPECT_TRUE(Showing(player).empty());
  EXPECT_TRUE(vibrations.empty());
}

}  // namespace
