/*
 * Checks how tokens are dealt to teams, shown, taken, respawned and found by position, and how an
 * item pickup puts on a worn item. Building an area deals its tokens to the teams while they are
 * hidden; a character entering the stage, or a direct call, then shows a team's tokens, and a
 * touch takes them. Several tests override the dealt team and show the tokens by hand, so that the
 * outcome does not depend on the random deal. Touch lets the world register contacts, so
 * positions, teams and values are set before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Character.h"
#include "game/level/NumberPickupIdle.h"
#include "game/numbers/CharacterItem.h"
#include "game/numbers/PickupItem.h"
#include "game/numbers/TeamData.h"
#include "tests/game/level/WorldRig.h"

namespace {

using Engine::Vector3;
using Ravlin::Core::TeamType;
using Ravlin::PickupSystem::NumberPickup;
using Ravlin::PickupSystem::PickupArea;

// Tests that call AddArea share the stage pointer with it; the others create stages of their own.
class PickupTest : public Testing::WorldRig {
protected:
  /// An area of `count` tokens in a row along x, 2 units apart, starting at x = 2, in a stage at the origin.
  PickupArea& AddArea(int count, int number = 1) {
    const std::vector<Vector3> positions = Row({2.0f, 0.0f, 5.0f}, {2.0f, 0.0f, 0.0f}, count);
    // Each call adds another stage at the origin and points the field at it, so after several
    // calls the field refers to the newest one.
    stage = &AddStage({0.0f, 0.0f, 0.0f});
    return Ravlin::LevelBuilder::BuildPickupArea(world.World(), *stage, positions, number);
  }
  static int CountOf(const PickupArea& area, TeamType team) {
    int count = 0;
    for (const auto& pickup : area.pickups) count += pickup->MainTeamData()->teamType == team ? 1 : 0;
    return count;
  }
  // A token counts as shown when both its own state and its body object are active, so a token
  // whose two states disagree is not counted.
  static int Shown(const PickupArea& area) {
    int shown = 0;
    for (const auto& pickup : area.pickups) shown += pickup->IsActive() && pickup->body->ActiveSelf() ? 1 : 0;
    return shown;
  }

  // Null until AddArea or the test itself assigns it.
  Ravlin::LevelSystem::Stage* stage = nullptr;
};

// The share is a whole-number division: 7 tokens give 7 / 3 = 2 to each rival team and the
// remaining 3 to the player. With 2 tokens the rivals get none and the player gets both.
TEST_F(PickupTest, DealingGivesEachRivalTeamAThirdAndThePlayerTheRest) {
  struct Case {
    int tokens;
    int player;
    int team1;
    int team2;
  };
  // The areas of earlier rounds stay in the world, so the counts look at the area just built and
  // not at the whole scene.
  for (const Case item : {Case{7, 3, 2, 2}, Case{10, 4, 3, 3}, Case{2, 2, 0, 0}}) {
    SCOPED_TRACE(std::to_string(item.tokens) + " tokens");
    PickupArea& area = AddArea(item.tokens);
    EXPECT_EQ(CountOf(area, TeamType::Player), item.player);
    EXPECT_EQ(CountOf(area, TeamType::Team1), item.team1);
    EXPECT_EQ(CountOf(area, TeamType::Team2), item.team2);
    // Dealt tokens are hidden, wear their team's material and run no respawn clock.
    EXPECT_EQ(Shown(area), 0);
    for (const auto& pickup : area.pickups) {
      EXPECT_FALSE(pickup->PickUpEnabled());
      EXPECT_EQ(pickup->meshRenderers[0]->SharedMaterial(), pickup->MainTeamData()->teamMaterial);
    }
  }
}

TEST_F(PickupTest, WhichTokensARivalTeamGetsDiffersWithTheSeed) {
  std::set<std::vector<int>> deals;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    // The seed has to be set before the area is built, because building it is what draws the deal.
    world.World().Random().Seed(seed);
    PickupArea& area = AddArea(7);
    // Indexes are gathered in ascending order, so two equal deals give equal vectors and count
    // once in the set.
    std::vector<int> team1;
    for (int i = 0; i < 7; ++i) {
      if (area.pickups[static_cast<std::size_t>(i)]->MainTeamData()->teamType == TeamType::Team1) team1.push_back(i);
    }
    deals.insert(team1);
  }
  // Team1 gets 2 of the 7 tokens, which allows 21 different pairs. Eight seeds need to yield at
  // least two of them; more would tie the test to a particular random sequence.
  EXPECT_GT(deals.size(), 1u);
}

TEST_F(PickupTest, TheFirstEntryOfATeamShowsExactlyItsTokensAtOnce) {
  PickupArea& area = AddArea(7);
  world.Frames(3);
  EXPECT_EQ(Shown(area), 0);

  // The rival enters the stage away from the row of tokens at z = 5, so it reveals its team's 2 of
  // 7 without taking one.
  AddNumber(TeamType::Team2, {-5.0f, 0.0f, -5.0f});
  Touch();
  EXPECT_EQ(Shown(area), 2);
  for (const auto& pickup : area.pickups) {
    const bool team2 = pickup->MainTeamData()->teamType == TeamType::Team2;
    EXPECT_EQ(pickup->IsActive(), team2);
    // Shown without the pop-in.
    if (team2) {
      EXPECT_EQ(pickup->body->GetTransform().LocalScale(), Vector3::One());
    }
  }
  ASSERT_EQ(stage->AllCharactersInStage().size(), 1u);
  EXPECT_EQ(stage->AllTeamsInStage(), std::vector<TeamType>{TeamType::Team2});
}

TEST_F(PickupTest, ATakenTokenPopsBackInAfterItsDelay) {
  PickupArea& area = AddArea(3);
  NumberPickup* token = nullptr;
  for (const auto& pickup : area.pickups) {
    // Three tokens give one to each team, so exactly one matches and the pointer is set.
    if (pickup->MainTeamData()->teamType == TeamType::Team1) token = pickup.Get();
  }
  token->respawnDelay = 1.0f;
  // Outside the stage, whose entry would show the team's tokens again at once.
  auto& taker = AddNumber(TeamType::Team1, {-5.0f, 0.0f, -25.0f});
  area.Activate(*taker.TeamData());
  // Calls Pick directly, since the taker stands far from the token and no contact would occur.
  ASSERT_TRUE(token->Pick(taker));
  EXPECT_FALSE(token->IsActive());
  EXPECT_FALSE(token->body->ActiveSelf());

  // The delay is 1 second: at 0.95 the token is still gone, at 1.05 it is back but still growing,
  // and at 1.30 it has its full size. The steps leave a margin on both sides, so the checks do not
  // hang on a single frame.
  world.Seconds(0.95);
  EXPECT_FALSE(token->IsActive());
  world.Seconds(0.1);
  EXPECT_TRUE(token->IsActive());
  EXPECT_LT(token->body->GetTransform().LocalScale().x, 1.0f);
  world.Seconds(0.25);
  EXPECT_EQ(token->body->GetTransform().LocalScale(), Vector3::One());
}

TEST_F(PickupTest, TouchingATokenTakesItOnlyWhenTheCharacterMay) {
  struct Case {
    std::string name;
    TeamType character;
    bool canPickAnyTeam;
    bool falling;
    bool decided;
    int value;
    int start;
    bool taken;
    int number;
  };
  // Each row changes a condition or the values: a token of -3 takes a 5 down to 2, and a token of
  // 4 leaves a 99 at 99 yet is still used up.
  const Case cases[] = {
      {"own team", TeamType::Team1, false, false, false, 1, 1, true, 2},
      {"another team's", TeamType::Team2, false, false, false, 1, 1, false, 1},
      {"another team's, free for all", TeamType::Team2, true, false, false, 1, 1, true, 2},
      {"falling", TeamType::Team1, false, true, false, 1, 1, false, 1},
      {"the match decided", TeamType::Team1, false, false, true, 1, 1, false, 1},
      {"worth -3", TeamType::Team1, false, false, false, -3, 5, true, 2},
      {"at the upper bound", TeamType::Team1, false, false, false, 4, 99, true, 99},
  };
  float x = 0.0f;
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    // Gives each case its own spot, from x = -20 to x = 40. The stages are 6 wide and 10 apart, so
    // characters and tokens of earlier cases are out of reach.
    x += 10.0f;
    Ravlin::LevelSystem::Stage& place = AddStage({x - 30.0f, 0.0f, 20.0f}, {6.0f, 4.0f, 6.0f});
    const Vector3 spot = {x - 30.0f, 0.0f, 20.0f};
    PickupArea& area =
        Ravlin::LevelBuilder::BuildPickupArea(world.World(), place, std::vector<Vector3>{spot}, item.value);
    NumberPickup& token = *area.pickups[0];
    token.canPickAnyTeam = item.canPickAnyTeam;
    // A lone token is dealt to the player, as 1 / 3 is 0 for the rivals. This hands it to Team1
    // instead, and it must then be shown before it can be touched.
    token.InitializePickup(nullptr, teams->Team1Data());
    token.SetActive(true, true);
    auto& taker = AddNumber(item.character, spot, item.start);
    // Keeps a fallen character down long past the end of the check, so it cannot get up and take
    // the token after all.
    taker.character->fallFor = 100.0f;
    if (item.falling) taker.character->SetFall(true, true);
    if (item.decided) taker.character->EndGame();
    std::vector<int> collected;
    taker.OnTokenCollected.Subscribe([&](int tokenNumber) { collected.push_back(tokenNumber); });
    Touch();
    EXPECT_EQ(!token.IsActive(), item.taken);
    EXPECT_EQ(taker.CurrentNumber(), item.number);
    // The event reports the token's own value, not the change in the character's number: at the
    // upper bound it still says 4.
    EXPECT_EQ(collected, item.taken ? std::vector<int>{item.value} : std::vector<int>{});
  }
}

TEST_F(PickupTest, ACharacterInSeveralTriggersTakesEachTokenAtItsOwnValueAndAgainWhenItReturns) {
  // Inside a stage's trigger, two tokens on the character's spot: each contact is told apart, and a token that
  // pops back in under the character is a new contact, taken again.
  stage = &AddStage({0.0f, 0.0f, 0.0f});
  const Vector3 spot = {2.0f, 0.0f, 2.0f};
  PickupArea& area = Ravlin::LevelBuilder::BuildPickupArea(world.World(), *stage, std::vector<Vector3>{spot, spot});
  // Different values make it visible which token was taken; with equal ones, taking one token
  // twice would look like taking both.
  area.pickups[0]->number = 2;
  area.pickups[1]->number = 5;
  area.pickups[1]->respawnDelay = 0.5f;
  auto& taker = AddNumber(TeamType::Team1, spot);
  for (const auto& pickup : area.pickups) {
    pickup->InitializePickup(nullptr, teams->Team1Data());
    pickup->SetActive(true, true);
  }
  std::vector<int> collected;
  taker.OnTokenCollected.Subscribe([&](int tokenNumber) { collected.push_back(tokenNumber); });
  Touch();
  // Sorted because the order in which two contacts at the same spot are handled is of no concern
  // here.
  std::sort(collected.begin(), collected.end());
  EXPECT_EQ(collected, (std::vector<int>{2, 5}));
  // The character starts at 1, so both tokens together make 1 + 2 + 5 = 8.
  EXPECT_EQ(taker.CurrentNumber(), 8);

  world.Seconds(1.0);
  // The one gain is another 5 from the token with the short delay. The character has not moved, so
  // this take comes from the token's return alone.
  EXPECT_EQ(taker.CurrentNumber(), 13);
}

TEST_F(PickupTest, TheNearestShownTokenOfTheTeamWinsTiesInDesignerOrder) {
  stage = &AddStage({0.0f, 0.0f, 0.0f});
  // Seen from the target at the origin, the distances are 5, 3, 3 and 1.
  const std::vector<Vector3> spots = {{5.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, {-3.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
  PickupArea& area = Ravlin::LevelBuilder::BuildPickupArea(world.World(), *stage, spots);
  for (std::size_t i = 0; i < spots.size(); ++i) {
    area.pickups[i]->InitializePickup(nullptr, i == 3 ? teams->Team2Data() : teams->Team1Data());
    area.pickups[i]->SetActive(true, true);
  }
  Engine::Transform& target = world.Create("Target").GetTransform();
  // The Team2 token is nearest but not Team1's; of the two at 3, the earlier in the list wins.
  EXPECT_EQ(area.GetPickUpPositionNextTo(target, TeamType::Team1), spots[1]);
  // Hiding the winner of the tie leaves the other token at distance 3, which still beats the one
  // at 5.
  area.pickups[1]->SetActive(false, true);
  EXPECT_EQ(area.GetPickUpPositionNextTo(target, TeamType::Team1), spots[2]);

  // No shown token of the team: any token of the area, hidden or of another team.
  std::set<float> drawn;
  for (int i = 0; i < 40; ++i) drawn.insert(area.GetPickUpPositionNextTo(target, TeamType::Player).x);
  // Only the tokens at 5 and -3 are still shown for Team1, so a third position proves that hidden
  // tokens or those of another team are drawn too.
  EXPECT_GT(drawn.size(), 2u);
  for (float spotX : drawn) {
    EXPECT_TRUE(spotX == 5.0f || spotX == 3.0f || spotX == -3.0f || spotX == 1.0f);
  }

  PickupArea& empty = Ravlin::LevelBuilder::BuildPickupArea(world.World(), *stage, {});
  // With no tokens to choose from, the area answers with its own position, so it is moved to a
  // place no token has.
  empty.GetTransform().SetPosition({7.0f, 0.0f, 7.0f});
  EXPECT_EQ(empty.GetPickUpPositionNextTo(target, TeamType::Team1), Vector3(7.0f, 0.0f, 7.0f));
}

TEST_F(PickupTest, AFreeStandingTokenIsShownFromTheStart) {
  Engine::SceneObject& object = world.Create("Idle Token");
  // The object is off while the component gets its team and body, so both are in place when
  // switching it on starts the token.
  object.SetActive(false);
  auto& token = object.AddComponent<Ravlin::PickupSystem::NumberPickupIdle>();
  token.teamType = TeamType::Team2;
  token.body = world.Create("Body", &object.GetTransform());
  object.SetActive(true);
  EXPECT_TRUE(token.IsActive());
  EXPECT_TRUE(token.PickUpEnabled());
  // Compares addresses: the token must refer to the shared Team2 data, not to a copy.
  EXPECT_EQ(token.MainTeamData(), &teams->Team2Data());
}

TEST_F(PickupTest, AnItemPickupPutsOnTheItemOfItsName) {
  auto& wearer = AddNumber(TeamType::Player, {0.0f, 0.0f, 0.0f});
  Engine::SceneObject& dollar = wearer.dollarAnimator->Object();
  Engine::SceneObject& hatObject = world.Create("Hat", &dollar.GetTransform());
  auto& hat = hatObject.AddComponent<Ravlin::NumberSystem::CharacterItem>();
  // Starts switched off, so that the later checks can tell whether the pickup turned it on.
  hatObject.SetActive(false);

  Engine::SceneObject& wrong = world.Create("Monocle");
  auto& monoclePickup = wrong.AddComponent<Ravlin::PickupSystem::PickupItem>();
  wearer.PickItem(monoclePickup);
  // A pickup whose name matches no item under the character is used up all the same, and the hat
  // stays off.
  EXPECT_FALSE(wrong.ActiveSelf());
  EXPECT_FALSE(hat.IsActive());

  Engine::SceneObject& right = world.Create("Hat");
  // The match is by object name: this pickup and the item under the animator's object are both
  // called Hat.
  wearer.PickItem(right.AddComponent<Ravlin::PickupSystem::PickupItem>());
  EXPECT_FALSE(right.ActiveSelf());
  EXPECT_TRUE(hat.IsActive());
  EXPECT_TRUE(hatObject.ActiveSelf());
}

}  // namespace
