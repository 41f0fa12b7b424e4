/*
 * Builds equation gates in a test world, puts characters with a chosen number into them and checks
 * what opens, falls and plays. A helper makes the gates and gives them two separate feedbacks, so
 * a pass and a refusal can be told apart. Physics is stepped after a placement, since the gate
 * answers to contact and not to a position alone.
 */
#include "game/level/EquationGate.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Character.h"
#include "tests/game/level/WorldRig.h"

namespace {

using Engine::Vector3;
using Ravlin::Core::TeamType;
using Ravlin::EquationSystem::EquationGate;

class EquationGateTest : public Testing::WorldRig {
protected:
  EquationGate& AddGate(Vector3 position) {
    Ravlin::EquationGateDescription description;
    description.position = position;
    EquationGate& gate = Ravlin::LevelBuilder::BuildEquationGate(world.World(), description);
    // Two distinct feedbacks, set before a character comes near, so a test can ask either one
    // whether it plays.
    gate.completeFeedbacks = &Feedback("Complete");
    gate.failFeedbacks = &Feedback("Fail");
    return gate;
  }
};

TEST_F(EquationGateTest, OnlyTheResultOpensTheGate) {
  struct Case {
    int carried;
    TeamType team;
    bool opens;
  };
  float x = -20.0f;
  // The description keeps its default equation, and the cases rest on its result being 5: 4 falls
  // short, 6 goes over. The last case repeats 6 for another team, to show that a rival is thrown
  // back like the player but plays no feedback.
  for (const Case item : {Case{5, TeamType::Player, true}, Case{4, TeamType::Player, false},
                          Case{6, TeamType::Player, false}, Case{6, TeamType::Team1, false}}) {
    SCOPED_TRACE(std::to_string(item.carried) + " of team " + std::to_string(static_cast<int>(item.team)));
    // Gates of earlier cases stay in the world, so they stand 8 apart, at x = -12, -4, 4 and 12,
    // and a walker meets its own gate alone.
    x += 8.0f;
    EquationGate& gate = AddGate({x, 0.0f, 0.0f});
    auto& walker = AddNumber(item.team, {x, 0.0f, 0.5f}, item.carried);
    Touch();
    EXPECT_EQ(gate.IsGateOpen(), item.opens);
    EXPECT_EQ(gate.block->ActiveSelf(), !item.opens);
    EXPECT_EQ(walker.character->IsFalling(), !item.opens);
    EXPECT_EQ(walker.character->KnockBackVelocity().Magnitude() > 1.0f, !item.opens);
    EXPECT_EQ(gate.text->GetTransform().LocalScale() != Vector3::One(), !item.opens);
    const std::string refusal =
        "Gate " + gate.text->text + " refused " + walker.Object().Name() + " with " + std::to_string(item.carried);
    // An exact count, so a gate that refused the same walker twice would fail as well.
    EXPECT_EQ(world.LogLines().Count(refusal), item.opens ? 0u : 1u) << refusal;
    const bool player = item.team == TeamType::Player;
    EXPECT_EQ(gate.completeFeedbacks->IsPlaying(), player && item.opens);
    EXPECT_EQ(gate.failFeedbacks->IsPlaying(), player && !item.opens);
  }
}

TEST_F(EquationGateTest, AnyColliderStartsHalfASecondOfQuiet) {
  EquationGate& gate = AddGate({0.0f, 0.0f, 0.0f});
  // A loose ball rolls in first: no character, yet the gate stops listening.
  Engine::SceneObject& ball = world.Create("Ball");
  ball.GetTransform().SetPosition({0.0f, 1.0f, 0.0f});
  // Kinematic, so the ball stays where it is put instead of falling out of the gate.
  ball.AddComponent<Engine::PhysicsBody>().isKinematic = true;
  ball.AddComponent<Engine::SphereCollider>();
  Touch();
  world.Seconds(0.2);
  // Carries 4, which the gate would refuse, so still standing proves that it was not judged at
  // all.
  auto& late = AddNumber(TeamType::Team1, {0.0f, 0.0f, 0.5f}, 4);
  Touch();
  EXPECT_FALSE(late.character->IsFalling());
  EXPECT_FALSE(gate.IsGateOpen());
  // The second character in after the quiet period is judged.
  world.Seconds(0.4);
  // The waits add up to 0.6 seconds since the ball came in, just past the half second.
  auto& judged = AddNumber(TeamType::Team1, {0.5f, 0.0f, -0.5f}, 5);
  Touch();
  EXPECT_TRUE(gate.IsGateOpen());
  EXPECT_FALSE(judged.character->IsFalling());
}

}  // namespace
