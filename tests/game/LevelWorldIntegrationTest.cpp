// One race on the virtual clock: a level of two stages joined by a bridge, a second bridge from stage 2 to the
// goal, the player standing still in stage 1 and two rivals. A rival collects, climbs paying, crosses into
// stage 2, does the same there and reaches the goal first, and the match is lost.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "game/core/Character.h"
#include "game/enemies/EnemyAI.h"
#include "game/level/Bridge.h"
#include "game/level/Goal.h"
#include "game/level/Level.h"
#include "tests/game/level/WorldRig.h"

namespace {

using Engine::Vector3;
using Ravlin::Core::TeamType;
using Ravlin::EnemySystem::EnemyAI;
using Velkor::GameLoopSystem::GameLoopState;

class LevelWorldIntegrationTest : public Testing::WorldRig {
protected:
  void SetUp() override {
    WorldRig::SetUp();
    // The fixture's floor stays under stage 1 only.
    floor->GetTransform().SetLocalScale({0.33f, 1.0f, 0.33f});
    level_ = &Ravlin::LevelBuilder::BuildLevel(world.World(), "Level");
    Engine::Transform* root = &level_->GetTransform();
    first = &AddStage({0.0f, 0.0f, 0.0f}, {20.0f, 4.0f, 20.0f}, true, root);
    second = &AddStage({0.0f, 0.0f, 26.0f}, {20.0f, 4.0f, 20.0f}, false, root);
    for (auto* stage : {first, second}) {
      const float z = stage->GetTransform().Position().z;
      const std::vector<Vector3> spots = Row({-8.0f, 0.0f, z - 5.0f}, {2.0f, 0.0f, 0.0f}, 9);
      auto& area = Ravlin::LevelBuilder::BuildPickupArea(world.World(), *stage, spots);
      for (const auto& token : area.pickups) token->respawnDelay = 3.0f;
      level_->stages.emplace_back(stage);
    }
    crossing = &AddBridge(first, {0.0f, 0.0f, 10.0f}, 6, {0.0f, 0.0f, 1.0f}, root);
    finish = &AddBridge(second, {0.0f, 0.0f, 36.0f}, 4, {0.0f, 0.0f, 1.0f}, root);
    const Vector3 points[] = {{0.0f, 0.0f, 43.0f}, {2.0f, 0.0f, 43.0f}};
    Ravlin::GoalDescription description;
    description.position = {0.0f, 0.0f, 42.0f};
    description.finishingPoints = points;
    description.groundLayer = GroundLayer;
    goal = &Ravlin::LevelBuilder::BuildGoal(world.World(), description, root);
    level_->Object().SetActive(true);
  }

  Ravlin::LevelSystem::Level* level_ = nullptr;
  Ravlin::LevelSystem::Stage* first = nullptr;
  Ravlin::LevelSystem::Stage* second = nullptr;
  Ravlin::BridgeSystem::Bridge* crossing = nullptr;
  Ravlin::BridgeSystem::Bridge* finish = nullptr;
  Ravlin::LevelSystem::Goal* goal = nullptr;
};

TEST_F(LevelWorldIntegrationTest, ARivalCollectsClimbsCrossesAndReachesTheGoalFirst) {
  auto& player = *AddPlayer({6.0f, 0.0f, -8.0f}).number;
  // Both first walk to the world origin; the higher rank pushes the other aside there.
  EnemyAI& red = AddRacer(TeamType::Team1, {-3.0f, 0.0f, -2.0f}, 1, 1);
  EnemyAI& green = AddRacer(TeamType::Team2, {3.0f, 0.0f, -2.0f}, 1, 0);
  game->StartGame();

  bool climbed = false;
  for (int elapsed = 0; elapsed < 120 && State() == GameLoopState::InGame; ++elapsed) {
    world.Seconds(1.0);
    climbed = climbed || crossing->GetCountOfSteps() > 0;
  }
  ASSERT_EQ(State(), GameLoopState::Lose);
  EXPECT_TRUE(climbed);
  // The winner built its way over both bridges and settles on the first finishing point.
  EXPECT_EQ(crossing->GetCountOfSteps(), 6);
  EXPECT_EQ(finish->GetCountOfSteps(), 4);
  world.Seconds(2.0);
  Engine::Transform& podium = goal->stages[0]->GetTransform();
  EnemyAI& winner = red.GetTransform().Parent() == &podium ? red : green;
  EXPECT_EQ(winner.GetTransform().Parent(), &podium);
  EXPECT_EQ(winner.CurrentStage(), second);
  // The player never left stage 1, and the level counted nothing more.
  EXPECT_EQ(level_->CurrentStage(), first);
  EXPECT_EQ(level_->CurrentStageIndex(), 0);
  EXPECT_FALSE(player.character->IsGameOn());
}

}  // namespace
