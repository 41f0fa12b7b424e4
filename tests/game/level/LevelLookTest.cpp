/*
 * Checks that what the player sees agrees with what the game uses. One test builds a small level
 * under a single root and holds each solid box against the box drawn for it. The other makes
 * tokens of a positive, a negative and a zero value, then follows the drawn coin and the trigger
 * frame by frame.
 */
#include "game/level/LevelLook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/TextLabel.h"
#include "game/level/Goal.h"
#include "game/level/Level.h"
#include "tests/game/level/WorldRig.h"

namespace {

using Engine::Vector3;

using LevelLookTest = Testing::WorldRig;

TEST_F(LevelLookTest, EverySolidPieceIsDrawnWhereItCollides) {
  Ravlin::LevelSystem::Level& built = Ravlin::LevelBuilder::BuildLevel(world.World(), "Level");
  // The pieces are all built under this transform, so one search from the level finds them; a
  // piece built elsewhere would be missing from the count at the end.
  Engine::Transform* root = &built.GetTransform();
  Ravlin::LevelSystem::Stage& stage = AddStage({0.0f, 0.0f, 0.0f}, {20.0f, 4.0f, 20.0f}, true, root);
  built.stages.emplace_back(&stage);
  AddBridge(&stage, {0.0f, 0.0f, 10.0f}, 4, {1.0f, 0.0f, 1.0f}, root);
  Ravlin::EquationGateDescription gate;
  gate.position = {5.0f, 0.0f, 0.0f};
  Ravlin::LevelBuilder::BuildEquationGate(world.World(), gate, root);
  const Vector3 points[] = {{0.0f, 0.0f, 31.0f}};
  Ravlin::GoalDescription goal;
  goal.position = {0.0f, 0.0f, 30.0f};
  goal.finishingPoints = points;
  Ravlin::LevelBuilder::BuildGoal(world.World(), goal, root);
  built.Object().SetActive(true);

  // Floors, the deck, every barrier: each solid box has a drawn box of its own size and place.
  int solids = 0;
  for (const Engine::BoxCollider* box : built.GetAllInChildren<Engine::BoxCollider>(true)) {
    // Triggers stop nobody, so they need no drawn box.
    if (box->isTrigger) continue;
    SCOPED_TRACE(box->Object().Name());
    ++solids;
    const auto* look = box->Object().GetInChildren<Engine::MeshRenderer>(true);
    ASSERT_NE(look, nullptr);
    const Engine::Transform& drawn = look->GetTransform();
    const Engine::Transform& solid = box->GetTransform();
    const Vector3 size = drawn.LossyScale();
    // The drawn world scale is compared with the collider's bare size, which takes the drawn box
    // to be one unit wide and the collider's object to be unscaled.
    const Vector3 expected = box->size;
    EXPECT_NEAR(size.x, expected.x, 1e-4f);
    EXPECT_NEAR(size.y, expected.y, 1e-4f);
    EXPECT_NEAR(size.z, expected.z, 1e-4f);
    // The collider's centre is local to its object, so it is taken into world space first; a box
    // that is offset or turned is then compared at its true place.
    EXPECT_LT((drawn.Position() - solid.TransformPoint(box->center)).Magnitude(), 1e-4f);
    EXPECT_LT(Engine::Quaternion::Angle(drawn.Rotation(), solid.Rotation()), 0.01f);
  }
  // Stage and goal floors, the deck, four step barriers and the gate's.
  EXPECT_EQ(solids, 8);
}

TEST_F(LevelLookTest, ATokenShowsItsValueAndBobsAndTurnsWhileItsTriggerStaysPut) {
  float x = -10.0f;
  // A positive value carries its plus sign, while zero stands bare.
  for (const auto& [value, text] : std::vector<std::pair<int, std::string>>{{2, "+2"}, {-3, "-3"}, {0, "0"}}) {
    SCOPED_TRACE(text);
    // Places are 4 wide and 6 apart, at x = -4, 2 and 8, so they do not overlap.
    x += 6.0f;
    Ravlin::LevelSystem::Stage& place = AddStage({x, 0.0f, 20.0f}, {4.0f, 4.0f, 4.0f});
    auto& area =
        Ravlin::LevelBuilder::BuildPickupArea(world.World(), place, std::vector<Vector3>{{x, 0.0f, 20.0f}}, value);
    Ravlin::PickupSystem::NumberPickup& token = *area.pickups[0];
    // The token gets its team before it is switched on, and the material check below expects that
    // team's look.
    token.InitializePickup(nullptr, teams->PlayerTeamData());
    token.SetActive(true, true);
    const Engine::TextLabel* label = token.body->GetInChildren<Engine::TextLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, text);
    EXPECT_EQ(token.meshRenderers[0]->SharedMaterial(), teams->PlayerTeamData().teamMaterial);

    // The coin is the part that moves, while the body carries the trigger.
    const Engine::Transform& coin = token.meshRenderers[0]->GetTransform();
    const Vector3 trigger = token.body->GetTransform().Position();
    // Both start beyond any real height, so the first frame replaces them.
    float lowest = 1e9f;
    float highest = -1e9f;
    float mostTurn = 0.0f;
    for (int frame = 0; frame < 180; ++frame) {
      world.Frames(1);
      lowest = std::min(lowest, coin.Position().y);
      highest = std::max(highest, coin.Position().y);
      // Keeps the largest angle of the run, since a turning coin may be back near its start at the
      // last frame.
      mostTurn = std::max(mostTurn, Engine::Vector3::Angle(coin.Up(), Vector3::Back()));
      // Exact and in each frame, so that the place where a token can be taken never moves with its
      // drawing.
      EXPECT_EQ(token.body->GetTransform().Position(), trigger);
    }
    EXPECT_GT(highest - lowest, 0.2f) << "bobs";
    EXPECT_GT(mostTurn, 30.0f) << "turns";
  }
}

}  // namespace
