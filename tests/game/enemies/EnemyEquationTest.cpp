/*
 * Follows a rival that collects tokens and then tries its number at an equation gate. The fixture
 * builds the tokens and one gate, and each test adds a rival with the lists it may use. Tests
 * change the number directly through the number controller instead of walking to tokens, which
 * drives the rival from collecting to trying; simulated seconds then let it reach the gate and be
 * accepted or refused. The last test hands over empty lists.
 */
#include "game/enemies/EnemyEquation.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/Character.h"
#include "game/level/EquationGate.h"
#include "game/level/NumberPickupIdle.h"
#include "tests/game/level/WorldRig.h"

namespace {

using Engine::Vector3;
using Ravlin::Core::TeamType;
using Ravlin::EnemySystem::EnemyEquation;
using Ravlin::EquationSystem::EquationGate;
using Ravlin::PickupSystem::NumberPickupIdle;
using EquationRivalState = EnemyEquation::EnemyState;

/// An equation course: five free-standing `Team1` tokens far out on the left, a gate at z = 10 facing +z.
class EnemyEquationTest : public Testing::WorldRig {
protected:
  void SetUp() override {
    // The base has to be set up first, since everything below is created in its world.
    WorldRig::SetUp();
    for (int i = 0; i < 5; ++i) pickups.emplace_back(&AddToken({-20.0f, 0.0f, -10.0f + 5.0f * static_cast<float>(i)}));
    // No result is set here; tests that send a rival to the gate set `gate->result` themselves
    // before the rival gets there.
    Ravlin::EquationGateDescription description;
    description.position = {0.0f, 0.0f, 10.0f};
    gate = &Ravlin::LevelBuilder::BuildEquationGate(world.World(), description);
    gates.emplace_back(gate);
  }
  NumberPickupIdle& AddToken(Vector3 position) {
    Engine::SceneObject& object = world.Create("Idle Token");
    // The token stays inactive until its team and body are set, so that it does not start without
    // them.
    object.SetActive(false);
    object.GetTransform().SetPosition(position);
    auto& token = object.AddComponent<NumberPickupIdle>();
    token.teamType = TeamType::Team1;
    Engine::SceneObject& body = world.Create("Body", &object.GetTransform());
    body.GetTransform().SetLocalPosition({0.0f, 0.6f, 0.0f});
    body.AddComponent<Engine::SphereCollider>().isTrigger = true;
    token.body = body;
    object.SetActive(true);
    return token;
  }
  // Builds the rival at the description's default position. The name matters: the last test looks
  // for it in the log lines.
  EnemyEquation& AddRival(int startValue, const std::vector<Engine::Ref<NumberPickupIdle>>& tokens,
                          const std::vector<Engine::Ref<EquationGate>>& tries) {
    Ravlin::CharacterDescription description;
    description.name = "Equation Rival";
    description.team = TeamType::Team1;
    description.startValue = startValue;
    description.groundLayer = GroundMask;
    description.layer = CharacterLayer;
    return Ravlin::RivalBuilder::BuildEquationRival(world.World(), description, tokens, tries);
  }

  std::vector<Engine::Ref<NumberPickupIdle>> pickups;
  std::vector<Engine::Ref<EquationGate>> gates;
  // Points at the same gate as the entry in `gates` and does not own it; null until `SetUp` has
  // run.
  EquationGate* gate = nullptr;
};

TEST_F(EnemyEquationTest, TokensAreDrawnFromTheShownOnesOrFromAllWhenNoneIsShown) {
  EnemyEquation& rival = AddRival(1, pickups, gates);
  for (std::size_t i : {0u, 1u, 3u}) pickups[i]->SetActive(false, true);
  std::set<NumberPickupIdle*> drawn;
  // Passing true forces a new draw each time. If both shown tokens are equally likely, missing one
  // of them in 40 draws is next to impossible.
  for (int i = 0; i < 40; ++i) drawn.insert(rival.GetPickUp(true));
  EXPECT_EQ(drawn, (std::set<NumberPickupIdle*>{pickups[2].Get(), pickups[4].Get()}));
  // The choice is kept until it is forced.
  EXPECT_EQ(rival.GetPickUp(), rival.GetPickUp());

  for (const auto& token : pickups) token->SetActive(false, true);
  drawn.clear();
  for (int i = 0; i < 40; ++i) drawn.insert(rival.GetPickUp(true));
  // More than two different tokens proves that the draw now reaches beyond the two that were shown
  // before.
  EXPECT_GT(drawn.size(), 2u);
}

TEST_F(EnemyEquationTest, ARightNumberPassesTheGateAndStartsCountingAfresh) {
  gate->result = 5;
  EnemyEquation& rival = AddRival(2, pickups, gates);
  // Two changes are not enough; the third sends the rival to the gate. Its number is then 2 + 3 =
  // 5, the result the gate asks for.
  for (int i = 0; i < 2; ++i) rival.numberController->AddNumber(1);
  EXPECT_EQ(rival.State(), EquationRivalState::Collect);
  rival.numberController->AddNumber(1);
  EXPECT_EQ(rival.State(), EquationRivalState::Try);
  EXPECT_EQ(rival.GetCurrentEquationGate(), gate);

  // Time enough to walk from the start to the gate at z = 10 and have the number judged.
  world.Seconds(3.0);
  EXPECT_TRUE(gate->IsGateOpen());
  EXPECT_EQ(rival.State(), EquationRivalState::Collect);
  // Passing clears the count, so three new changes are needed before the next try.
  EXPECT_EQ(rival.CollectedCount(), 0);
}

TEST_F(EnemyEquationTest, AWrongNumberKnocksItBackToCollectingWithItsCountKept) {
  // The rival will arrive with 2 + 3 = 5, one short of this result, and be refused.
  gate->result = 6;
  EnemyEquation& rival = AddRival(2, pickups, gates);
  for (int i = 0; i < 3; ++i) rival.numberController->AddNumber(1);
  ASSERT_EQ(rival.State(), EquationRivalState::Try);
  world.Seconds(3.0);
  EXPECT_FALSE(gate->IsGateOpen());
  EXPECT_EQ(rival.State(), EquationRivalState::Collect);
  // A refusal leaves the count at the three that trigger a try, unlike a passed gate, which resets
  // it.
  EXPECT_EQ(rival.CollectedCount(), 3);
  // So its very next change sends it to a gate again.
  rival.numberController->AddNumber(1);
  EXPECT_EQ(rival.State(), EquationRivalState::Try);
}

TEST_F(EnemyEquationTest, WithoutTokensOrGatesItSaysSoAndStays) {
  // Both lists are empty. The missing token is reported while the rival tries to collect, the
  // missing gate not before the third change below makes it look for one.
  EnemyEquation& rival = AddRival(1, {}, {});
  world.Seconds(0.5);
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "EnemyEquation on Equation Rival: no token"));
  for (int i = 0; i < 3; ++i) rival.numberController->AddNumber(1);
  world.Seconds(0.5);
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "EnemyEquation on Equation Rival: no gate"));
  // Height is left out, since just the distance walked over the floor from the origin matters
  // here.
  EXPECT_LT(Vector3(rival.GetTransform().Position().x, 0.0f, rival.GetTransform().Position().z).Magnitude(), 0.01f);
}

}  // namespace
