// The player bot on small levels built with the level builders: it plays through the joystick alone and wins
// where collecting, climbing, turning back and taking the right gate win.
#include "game/player/PlayerBot.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/SphereCollider.h"
#include "game/level/Bridge.h"
#include "game/level/BridgeStep.h"
#include "game/level/EquationGate.h"
#include "game/level/Goal.h"
#include "game/level/Level.h"
#include "game/level/NumberPickupIdle.h"
#include "game/player/NumberPlan.h"
#include "tests/game/level/WorldRig.h"

namespace {

using Engine::Vector3;
using Ravlin::Core::TeamType;
using Velkor::GameLoopSystem::GameLoopState;

class PlayerBotTest : public Testing::WorldRig {
protected:
  void SetUp() override {
    WorldRig::SetUp();
    // The fixture's floor stays under the first stage only.
    floor->GetTransform().SetLocalScale({0.33f, 1.0f, 0.33f});
    level_ = &Ravlin::LevelBuilder::BuildLevel(world.World(), "Level");
  }

  Ravlin::LevelSystem::Stage& Stage(float z, int tokens, bool first) {
    Ravlin::LevelSystem::Stage& stage = AddStage({0.0f, 0.0f, z}, {20.0f, 4.0f, 20.0f}, first, &level_->GetTransform());
    if (tokens > 0) {
      const std::vector<Vector3> spots = Row({-8.0f, 0.0f, z - 4.0f}, {2.0f, 0.0f, 0.0f}, tokens);
      auto& area = Ravlin::LevelBuilder::BuildPickupArea(world.World(), stage, spots);
      for (const auto& token : area.pickups) token->respawnDelay = 3.0f;
    }
    level_->stages.emplace_back(stage);
    return stage;
  }
  void Goal(Vector3 at) {
    const Vector3 points[] = {at + Vector3(0.0f, 0.0f, 1.0f)};
    Ravlin::GoalDescription description;
    description.position = at;
    description.finishingPoints = points;
    description.groundLayer = GroundLayer;
    Ravlin::LevelBuilder::BuildGoal(world.World(), description, &level_->GetTransform());
  }
  Ravlin::PickupSystem::NumberPickupIdle& LooseToken(Vector3 at, int value) {
    Engine::SceneObject& object = world.Create("Loose Token", &level_->GetTransform());
    object.GetTransform().SetPosition(at);
    auto& token = object.AddComponent<Ravlin::PickupSystem::NumberPickupIdle>();
    token.teamType = TeamType::Player;
    token.number = value;
    token.respawnDelay = 2.0f;
    Engine::SceneObject& body = world.Create("Body", &object.GetTransform());
    body.GetTransform().SetLocalPosition({0.0f, 0.6f, 0.0f});
    auto& volume = body.AddComponent<Engine::SphereCollider>();
    volume.isTrigger = true;
    volume.radius = 0.5f;
    token.body = body;
    return token;
  }
  /// Lets the bot play until the match is decided or `seconds` have passed.
  void Play(Ravlin::Player::PlayerBot& bot, double seconds) {
    level_->Object().SetActive(true);
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
      bot.Drive(world.World());
      world.Frames(1);
      if (State() == GameLoopState::Win || State() == GameLoopState::Lose) return;
    }
  }

  Ravlin::LevelSystem::Level* level_ = nullptr;
};

TEST_F(PlayerBotTest, CollectsClimbsTurnsBackWhenShortCrossesAndWins) {
  Ravlin::LevelSystem::Stage& first = Stage(0.0f, 9, true);
  Ravlin::LevelSystem::Stage& second = Stage(26.0f, 9, false);
  // Three own tokens and the start value pay 4 of the first bridge's 6 steps: the bot has to go back for more.
  auto& crossing = AddBridge(&first, {0.0f, 0.0f, 10.0f}, 6, {0.0f, 0.0f, 1.0f}, &level_->GetTransform());
  auto& finish = AddBridge(&second, {0.0f, 0.0f, 36.0f}, 4, {0.0f, 0.0f, 1.0f}, &level_->GetTransform());
  Goal({0.0f, 0.0f, 42.0f});
  auto& player = *AddPlayer({6.0f, 0.0f, -8.0f}).number;
  int turnedBack = 0;
  player.OnCurrentNumberChanged.Subscribe([&](int number) { turnedBack += number == 0 ? 1 : 0; });

  Ravlin::Player::PlayerBot bot(7);
  Play(bot, 90.0);
  ASSERT_EQ(State(), GameLoopState::Win);
  EXPECT_GE(turnedBack, 1) << "it ran out of number on the first bridge";
  for (auto* bridge : {&crossing, &finish}) {
    EXPECT_EQ(bridge->GetStepsOfTeam(TeamType::Player), static_cast<int>(bridge->allSteps.size()));
  }
  EXPECT_EQ(level_->CurrentStageIndex(), 1);
  EXPECT_FALSE(world.LogLines().Contains(Engine::LogLevel::Error, ""));
}

TEST_F(PlayerBotTest, TakesTheGateWhoseResultItCanReach) {
  // One stage without a bridge; the goal's narrow floor right behind two gates side by side that close the way
  // to it. Tokens worth 2 on a start of 1 make only odd numbers, so the gate of 40 in line with the goal is left
  // for the gate of 5 beside it.
  Stage(0.0f, 0, true);
  Goal({0.0f, 0.0f, 12.0f});
  Ravlin::EquationGateDescription gate;
  gate.position = {-1.5f, 0.0f, 9.0f};
  gate.result = 40;
  auto& unreachable = Ravlin::LevelBuilder::BuildEquationGate(world.World(), gate, &level_->GetTransform());
  gate.position = {1.5f, 0.0f, 9.0f};
  gate.result = 5;
  auto& reachable = Ravlin::LevelBuilder::BuildEquationGate(world.World(), gate, &level_->GetTransform());
  LooseToken({-5.0f, 0.0f, 0.0f}, 2);
  LooseToken({-7.0f, 0.0f, 2.0f}, 2);
  auto& player = *AddPlayer({-1.0f, 0.0f, -6.0f}).number;
  int refusals = 0;
  player.character->OnFallEvent.Subscribe([&](bool falling) { refusals += falling ? 1 : 0; });

  Ravlin::Player::PlayerBot bot(3);
  Play(bot, 60.0);
  ASSERT_EQ(State(), GameLoopState::Win);
  EXPECT_EQ(player.CurrentNumber(), 5);
  EXPECT_TRUE(reachable.IsGateOpen());
  EXPECT_FALSE(unreachable.IsGateOpen());
  EXPECT_EQ(refusals, 0) << "it never walked into a gate with the wrong number";
}

TEST(NumberPlanTest, TakesTheFirstTokenOfAShortestWayWithinTheBounds) {
  struct Case {
    std::vector<int> values;
    int from;
    int to;
    int first;
    int tokens;
  };
  // No way at all is 0 tokens.
  const std::vector<Case> cases = {
      {{2}, 1, 5, 2, 2},   {{2}, 1, 40, 0, 0},  {{3, -1}, 1, 6, 3, 3},       {{5, -1}, 1, 4, 5, 3},
      {{-3}, 9, 3, -3, 2}, {{1}, 5, 5, 0, 0},   {{7}, 95, 99, 7, 1},         {{4}, 0, 100, 0, 0},
      {{}, 1, 2, 0, 0},    {{-2}, 1, 0, -2, 1}, {{1, 2, -1, 3}, 2, 7, 2, 2},
  };
  for (const Case& test : cases) {
    Ravlin::Player::NumberPlan plan(0, 99);
    for (int value : test.values) plan.Offer(value);
    const auto way = plan.WayTo(test.from, test.to);
    EXPECT_EQ(way ? way->first : 0, test.first) << test.from << " to " << test.to;
    EXPECT_EQ(way ? way->tokens : 0, test.tokens) << test.from << " to " << test.to;
  }
}

}  // namespace
