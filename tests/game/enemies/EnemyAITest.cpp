#include "game/enemies/EnemyAI.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/core/Character.h"
#include "game/level/Bridge.h"
#include "game/level/BridgeStep.h"
#include "tests/game/level/WorldRig.h"

namespace {

using Engine::Vector3;
using Ravlin::Core::TeamType;
using Ravlin::EnemySystem::EnemyAI;
using RivalState = EnemyAI::EnemyState;
using Phase = EnemyAI::EnemyBridgeState;

float FlatDistance(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, 0.0f, a.z - b.z).Magnitude(); }

/// A first stage around the origin with nine tokens (three per team, back in 1 s) and a bridge of ten steps
/// leaving it at z = 10, and the next stage beyond the bridge. Tests start the match once their rivals stand.
class EnemyAITest : public Testing::WorldRig {
protected:
  void SetUp() override {
    WorldRig::SetUp();
    stage = &AddStage({0.0f, 0.0f, 0.0f}, {20.0f, 4.0f, 20.0f}, true);
    const std::vector<Vector3> spots = Row({-8.0f, 0.0f, -4.0f}, {2.0f, 0.0f, 0.0f}, 9);
    auto& area = Ravlin::LevelBuilder::BuildPickupArea(world.World(), *stage, spots);
    for (const auto& token : area.pickups) token->respawnDelay = 1.0f;
    bridge = &AddBridge(stage, {0.0f, 0.0f, 10.0f}, 10);
    next = &AddStage({0.0f, 0.0f, 30.0f});
  }

  using Moment = std::pair<RivalState, Phase>;
  /// Runs `seconds` and returns every change of the rival's state and phase, starting with the current one.
  std::vector<Moment> Follow(const EnemyAI& rival, double seconds, const std::function<bool()>& until = {}) {
    std::vector<Moment> moments{{rival.State(), rival.BridgeState()}};
    const int frames = static_cast<int>(seconds * 60.0);
    for (int i = 0; i < frames && !(until && until()); ++i) {
      world.Frames(1);
      const Moment now{rival.State(), rival.BridgeState()};
      if (now != moments.back()) moments.push_back(now);
    }
    return moments;
  }

  Ravlin::LevelSystem::Stage* stage = nullptr;
  Ravlin::BridgeSystem::Bridge* bridge = nullptr;
  Ravlin::LevelSystem::Stage* next = nullptr;
};

TEST_F(EnemyAITest, CollectsClimbsPayingTurnsBackAtTheMinimumAndCollectsAgain) {
  EnemyAI& rival = AddRacer(TeamType::Team1, {0.0f, 0.0f, -2.0f}, 4);
  game->StartGame();
  world.Frames(2);
  ASSERT_EQ(rival.CurrentStage(), stage);
  const int count = rival.CountToCollect();
  EXPECT_TRUE(count == 3 || count == 4);

  int carriedUp = -1;
  int turnedAt = -1;
  const auto moments = Follow(rival, 30.0, [&] {
    if (rival.State() == RivalState::Bridge && rival.BridgeState() == Phase::Up && carriedUp < 0) {
      carriedUp = rival.CurrentNumber();
    }
    if (rival.BridgeState() == Phase::Down && rival.State() == RivalState::Bridge && turnedAt < 0) {
      turnedAt = rival.CurrentNumber();
    }
    return rival.State() == RivalState::Collect && turnedAt >= 0;
  });
  const std::vector<Moment> expected = {{RivalState::Collect, Phase::Down},
                                        {RivalState::Bridge, Phase::To},
                                        {RivalState::Bridge, Phase::Up},
                                        {RivalState::Bridge, Phase::Down},
                                        {RivalState::Collect, Phase::Down}};
  EXPECT_EQ(moments, expected);
  // Every token counts 1: it climbed with what it carried and collected and paid a step of price 1 with each.
  EXPECT_EQ(carriedUp, 4 + count);
  EXPECT_EQ(turnedAt, 0);
  EXPECT_EQ(bridge->GetStepsOfTeam(TeamType::Team1), 4 + count);
  EXPECT_EQ(rival.Collected(), 0);
  EXPECT_TRUE(rival.CountToCollect() == 3 || rival.CountToCollect() == 4);

  // Walking down it lowered the barriers of the steps it entered for half a second (they stand again
  // afterwards); the steps it never reached keep theirs down.
  world.Seconds(0.6);
  EXPECT_TRUE(bridge->allSteps[0]->block->ActiveSelf());
  EXPECT_FALSE(bridge->allSteps[9]->block->ActiveSelf());
}

TEST_F(EnemyAITest, AStepItCannotPayTurnsItBack) {
  bridge->allSteps[0]->Setup(9);
  EnemyAI& rival = AddRacer(TeamType::Team2, {0.0f, 0.0f, -2.0f}, 0);
  game->StartGame();
  const auto moments =
      Follow(rival, 30.0, [&] { return rival.State() == RivalState::Bridge && rival.BridgeState() == Phase::Down; });
  EXPECT_EQ(moments.back(), (Moment{RivalState::Bridge, Phase::Down}));
  EXPECT_EQ(bridge->GetCountOfSteps(), 0);
  EXPECT_GT(rival.CurrentNumber(), 0);
  // The barrier that refused it stands (once the rival, turning back on it, has let it down for 0.5 s).
  world.Seconds(0.6);
  EXPECT_TRUE(bridge->allSteps[0]->block->ActiveSelf());
  Follow(rival, 10.0, [&] { return rival.State() == RivalState::Collect; });
  EXPECT_EQ(rival.State(), RivalState::Collect);
}

TEST_F(EnemyAITest, TwoRivalsHeadForTheFirstBridgeUntilOneHoldsAStepThere) {
  auto& second = AddBridge(stage, {6.0f, 0.0f, 10.0f}, 10);
  EnemyAI& red = AddRacer(TeamType::Team1, {-3.0f, 0.0f, -2.0f}, 0);
  EnemyAI& green = AddRacer(TeamType::Team2, {3.0f, 0.0f, -2.0f}, 0);
  red.isActive = false;
  green.isActive = false;
  game->StartGame();
  world.Frames(2);
  red.SetEnemyState(RivalState::Bridge);
  green.SetEnemyState(RivalState::Bridge);
  EXPECT_EQ(red.GetMainBridge(), bridge);
  EXPECT_EQ(green.GetMainBridge(), bridge);

  red.isActive = true;
  green.isActive = true;
  auto& payer = AddNumber(TeamType::Team1, {-20.0f, 0.0f, -20.0f}, 5);
  ASSERT_TRUE(bridge->allSteps[0]->TryUnlock(payer));
  world.Frames(1);
  EXPECT_EQ(red.GetMainBridge(), bridge);
  EXPECT_EQ(green.GetMainBridge(), &second);
}

TEST_F(EnemyAITest, ARivalInAStageWithoutABridgeStays) {
  EnemyAI& stuck = AddRacer(TeamType::Team2, {0.0f, 0.0f, 30.0f}, 0);
  game->StartGame();
  world.Frames(2);
  ASSERT_EQ(stuck.CurrentStage(), next);
  stuck.SetEnemyState(RivalState::Bridge);
  const Vector3 standing = stuck.GetTransform().Position();
  world.Seconds(0.5);
  EXPECT_LT(FlatDistance(stuck.GetTransform().Position(), standing), 0.01f);
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "Stage on Stage 2: no bridge leaves it"));
}

TEST_F(EnemyAITest, AnInactiveRivalNeverMovesOnItsOwn) {
  EnemyAI& rival = AddRacer(TeamType::Team1, {4.0f, 0.0f, 2.0f}, 3);
  rival.isActive = false;
  game->StartGame();
  const Vector3 at = rival.GetTransform().Position();
  world.Seconds(1.0);
  EXPECT_LT(FlatDistance(rival.GetTransform().Position(), at), 0.01f);
  EXPECT_EQ(rival.CurrentNumber(), 3);
}

/// No stage at all: the rival has nothing to aim in and no bridge to take.
using EnemyAIWithoutStagesTest = Testing::WorldRig;

TEST_F(EnemyAIWithoutStagesTest, ARivalNoStageHasReportedKeepsItsTargetAndStays) {
  EnemyAI& lost = AddRacer(TeamType::Team1, {3.0f, 0.0f, -4.0f}, 0);
  game->StartGame();
  world.Seconds(3.0);
  // It walked to the origin, found no stage to aim in there and keeps its target.
  EXPECT_EQ(lost.CurrentStage(), nullptr);
  EXPECT_EQ(lost.TargetPoint(), Vector3::Zero());
  EXPECT_LT(FlatDistance(lost.GetTransform().Position(), Vector3::Zero()), 0.31f);
  lost.SetEnemyState(RivalState::Bridge);
  const Vector3 at = lost.GetTransform().Position();
  world.Seconds(0.5);
  EXPECT_LT(FlatDistance(lost.GetTransform().Position(), at), 0.01f);
}

}  // namespace
