/*
 * Checks what the steps of a bridge cost, who may cross them and how the bridge counts them for
 * each team. A step is unlocked either by calling TryUnlock with a payer who stands elsewhere, or
 * by placing a character on it and calling Touch. A successful payment lowers the payer's number
 * and gives the step to that team, and the bridge then updates its counts and its label. The label
 * adds up the prices of the steps that are still locked and is empty when there are none.
 */
#include "game/level/Bridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextLabel.h"
#include "game/level/BridgeGate.h"
#include "game/level/BridgeStep.h"
#include "game/numbers/TeamData.h"
#include "tests/game/level/WorldRig.h"

namespace {

using Engine::Vector3;
using Ravlin::BridgeSystem::Bridge;
using Ravlin::BridgeSystem::BridgeStep;
using Ravlin::Core::TeamType;

class BridgeTest : public Testing::WorldRig {
protected:
  // Steps are numbered from 1 as on the bridge, while the list starts at 0. A number of 0 would
  // wrap round to a huge index, so callers must stay within 1 and the step count.
  BridgeStep& Step(Bridge& bridge, int number) { return *bridge.allSteps[static_cast<std::size_t>(number - 1)]; }
  static std::string Label(const Bridge& bridge) { return bridge.countText[0]->text; }
  /// A character of `team` far from the bridge, carrying `number`.
  Ravlin::NumberSystem::CharacterNumberController& Payer(TeamType team, int number) {
    // The counter is raised first, so payers stand at x = -18, -16, -14 and so on, and no two
    // share a spot.
    return AddNumber(team, {-20.0f + static_cast<float>(++_payers) * 2.0f, 0.0f, -20.0f}, number);
  }

private:
  int _payers = 0;
};

TEST_F(BridgeTest, StepsArePricedByTheirPlace) {
  Bridge& bridge = AddBridge(nullptr, {0.0f, 0.0f, 0.0f}, 25);
  for (int n = 1; n <= 25; ++n) {
    SCOPED_TRACE("step " + std::to_string(n));
    // Steps 1 to 9 cost 1, steps 10 to 19 cost 2 and steps from 20 on cost 3. For 25 steps that is
    // 9 * 1 + 10 * 2 + 6 * 3 = 47, the sum expected on the label below.
    const int price = n < 10 ? 1 : (n < 20 ? 2 : 3);
    EXPECT_EQ(Step(bridge, n).Cost(), price);
    EXPECT_EQ(Step(bridge, n).text->text, std::to_string(price) + "$");
    EXPECT_TRUE(Step(bridge, n).IsLocked());
  }
  EXPECT_EQ(Label(bridge), "47$");
  EXPECT_EQ(bridge.GetMainTeamType(), TeamType::None);
}

TEST_F(BridgeTest, WalkingOntoAStepPaysItsPriceOrMeetsTheBarrier) {
  struct Case {
    int carried;
    int price;
    bool paid;
    int left;
  };
  float x = -10.0f;
  // Carrying 3 at price 2 leaves 1. Carrying 3 at price 5 leaves all 3, since a step that can't be
  // paid in full takes nothing.
  for (const Case item : {Case{3, 2, true, 1}, Case{3, 5, false, 3}}) {
    SCOPED_TRACE(std::to_string(item.carried) + " at price " + std::to_string(item.price));
    // Each case has its own bridge, at x = -5 and then x = 0, so the first walker is not on the
    // second bridge.
    x += 5.0f;
    Bridge& bridge = AddBridge(nullptr, {x, 0.0f, 10.0f}, 1);
    BridgeStep& step = Step(bridge, 1);
    // Replaces the price that the bridge gave the step by its place, which would be 1 here.
    step.Setup(item.price);
    Testing::RecordingNumber& walker = AddRecording(TeamType::Player, {x, 0.0f, 10.5f}, item.carried);
    walker.failUnlockStepFeedbacks = &Feedback("Fail Feedbacks");
    Touch();
    EXPECT_EQ(walker.CurrentNumber(), item.left);
    EXPECT_EQ(step.IsLocked(), !item.paid);
    // The block is the barrier and is there exactly while the step is locked. Body and price label
    // swap over: paying shows the body and hides the label.
    EXPECT_EQ(step.block->ActiveSelf(), !item.paid);
    EXPECT_EQ(step.body->Object().ActiveSelf(), item.paid);
    EXPECT_EQ(step.text->Object().ActiveSelf(), !item.paid);
    EXPECT_EQ(walker.cantUnlockCalls, item.paid ? 0 : 1);
    EXPECT_EQ(walker.failUnlockStepFeedbacks->IsPlaying(), !item.paid);
    if (!item.paid) {
      // The price label punches.
      EXPECT_NE(step.text->GetTransform().LocalScale(), Vector3::One());
    }
  }
}

TEST_F(BridgeTest, OwnStepsAreFreeAndAnotherTeamTakesThemOverByPayingAgain) {
  Bridge& bridge = AddBridge(nullptr, {0.0f, 0.0f, 0.0f}, 12);
  auto& player = Payer(TeamType::Player, 10);
  auto& rival = Payer(TeamType::Team1, 10);
  // Step 10 is the first one priced at 2, so a payment shows as 10 - 2 = 8 and can't be mistaken
  // for a price of 1.
  BridgeStep& step = Step(bridge, 10);
  ASSERT_TRUE(step.TryUnlock(player));
  EXPECT_EQ(player.CurrentNumber(), 8);
  // A step that already belongs to the payer's team answers true without charging, which is how a
  // team crosses its own steps again.
  EXPECT_TRUE(step.TryUnlock(player));
  EXPECT_EQ(player.CurrentNumber(), 8);
  // Twelve steps cost 9 * 1 + 3 * 2 = 15 in all, and step 10 takes 2 off.
  EXPECT_EQ(Label(bridge), "13$");

  ASSERT_TRUE(step.TryUnlock(rival));
  EXPECT_EQ(rival.CurrentNumber(), 8);
  EXPECT_EQ(step.TeamType(), TeamType::Team1);
  EXPECT_EQ(step.body->SharedMaterial(), teams->Team1Data().teamMaterial);
  EXPECT_EQ(bridge.GetStepsOfTeam(TeamType::Player), 0);
  // A takeover moves the step from one team's list to the other's. The number of unlocked steps
  // stays 1 and the label stays at 13$, because no further locked step was opened.
  EXPECT_EQ(bridge.GetStepsOfTeam(TeamType::Team1), 1);
  EXPECT_EQ(bridge.GetCountOfSteps(), 1);
  EXPECT_EQ(Label(bridge), "13$");
  // The team colour takes a moment to arrive. After 0.3 s it must match exactly, so the blend has
  // to end on the target colour itself.
  world.Seconds(0.3);
  const Engine::Color tint = bridge.toColorMeshes[0]->GetMaterial().GetColor(Engine::Material::BaseColor);
  EXPECT_EQ(tint, teams->Team1Data().teamColor);
}

TEST_F(BridgeTest, TheMainTeamHoldsStrictlyTheMostSteps) {
  struct Case {
    int player;
    int team1;
    int team2;
    TeamType main;
  };
  // A tie for first place gives no main team, even when a third team is behind, as in 1/2/2. One
  // step more is enough, as in 3/4/0.
  const Case cases[] = {
      {0, 0, 0, TeamType::None},   {3, 3, 0, TeamType::None}, {3, 4, 0, TeamType::Team1},
      {1, 0, 0, TeamType::Player}, {1, 2, 2, TeamType::None}, {0, 1, 2, TeamType::Team2},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(std::to_string(item.player) + "/" + std::to_string(item.team1) + "/" + std::to_string(item.team2));
    // Later cases build over the same spot. That does no harm, because payers stand elsewhere and
    // unlock by direct calls. All nine steps cost 1, so a payer with 9 can afford every count in
    // the table.
    Bridge& bridge = AddBridge(nullptr, {0.0f, 0.0f, 0.0f}, 9);
    // Runs on across the teams, so that each one takes locked steps of its own. For 3/4/0 the
    // player takes steps 1 to 3 and Team1 steps 4 to 7.
    int next = 1;
    for (auto [team, count] : {std::pair{TeamType::Player, item.player}, std::pair{TeamType::Team1, item.team1},
                               std::pair{TeamType::Team2, item.team2}}) {
      auto& payer = Payer(team, 9);
      for (int i = 0; i < count; ++i) ASSERT_TRUE(Step(bridge, next++).TryUnlock(payer));
    }
    EXPECT_EQ(bridge.GetMainTeamType(), item.main);
  }
}

TEST_F(BridgeTest, TheLastStepOpensTheGateAndTheLastLockedStepEmptiesTheLabels) {
  Bridge& bridge = AddBridge(nullptr, {0.0f, 0.0f, 0.0f}, 3);
  auto& payer = Payer(TeamType::Team2, 10);
  // The last step is taken while steps 1 and 2 are still locked: the gate depends on that step
  // alone, not on a finished bridge.
  ASSERT_TRUE(Step(bridge, 3).TryUnlock(payer));
  world.Seconds(0.3);
  // By now the gate's two halves have moved apart to x = 1 and x = -1, and the first has shrunk to
  // nothing.
  EXPECT_EQ(bridge.gate->object1->GetTransform().LocalScale(), Vector3::Zero());
  EXPECT_EQ(bridge.gate->object1->GetTransform().LocalPosition().x, 1.0f);
  EXPECT_EQ(bridge.gate->object2->GetTransform().LocalPosition().x, -1.0f);
  EXPECT_EQ(Label(bridge), "2$");

  ASSERT_TRUE(Step(bridge, 1).TryUnlock(payer));
  ASSERT_TRUE(Step(bridge, 2).TryUnlock(payer));
  // With no locked step left the label is empty, not "0$".
  EXPECT_EQ(Label(bridge), "");
}

TEST_F(BridgeTest, AStepTakenByATeamWithoutAListIsCountedButListedNowhere) {
  Bridge& bridge = AddBridge(nullptr, {0.0f, 0.0f, 0.0f}, 2);
  auto& nobody = Payer(TeamType::None, 5);
  ASSERT_TRUE(Step(bridge, 1).TryUnlock(nobody));
  // The team None pays like the others, 5 - 1 = 4, and the step counts as unlocked, although none
  // of the three team lists gains it.
  EXPECT_EQ(nobody.CurrentNumber(), 4);
  EXPECT_EQ(bridge.GetCountOfSteps(), 1);
  EXPECT_EQ(Label(bridge), "1$");
  EXPECT_FALSE(Step(bridge, 1).text->Object().ActiveSelf());
  for (TeamType team : {TeamType::Player, TeamType::Team1, TeamType::Team2}) EXPECT_EQ(bridge.GetStepsOfTeam(team), 0);

  // Taken over from nobody, it is listed for its new team.
  auto& rival = Payer(TeamType::Team1, 5);
  ASSERT_TRUE(Step(bridge, 1).TryUnlock(rival));
  EXPECT_EQ(bridge.GetStepsOfTeam(TeamType::Team1), 1);
}

TEST_F(BridgeTest, ForceUnlockLowersTheBarrierForHalfASecondOfRealTime) {
  Bridge& bridge = AddBridge(nullptr, {0.0f, 0.0f, 0.0f}, 1);
  BridgeStep& step = Step(bridge, 1);
  step.ForceUnlock();
  EXPECT_FALSE(step.block->ActiveSelf());
  world.Seconds(0.3);
  // This second call at 0.3 s must restart the half second. The first call alone would raise the
  // barrier at 0.5 s, but it is still down at 0.6 s and comes back after 0.8 s.
  step.ForceUnlock();
  // Game time stands still from here on, so the barrier can return only if the wait is counted in
  // real time.
  world.World().Time().SetTimeScale(0.0f);
  world.Seconds(0.3);
  EXPECT_FALSE(step.block->ActiveSelf());
  world.Seconds(0.25);
  EXPECT_TRUE(step.block->ActiveSelf());
  // Lowering the barrier is not a purchase: the step stayed locked throughout.
  EXPECT_TRUE(step.IsLocked());
}

TEST_F(BridgeTest, ABridgeWithoutStepsSaysSo) {
  Bridge& bridge = AddBridge(nullptr, {0.0f, 0.0f, 0.0f}, 0);
  EXPECT_EQ(bridge.GetCountOfSteps(), 0);
  EXPECT_EQ(Label(bridge), "");
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "Bridge on Bridge: expected steps and a last step"));
}

}  // namespace
