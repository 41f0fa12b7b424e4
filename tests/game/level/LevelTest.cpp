/*
 * Follows characters through a level, from entering stages to arriving at the goal. In the level
 * tests a character is set down and physics is stepped; the stages take note of who enters, the
 * level moves on with the player, and the overlay's marks follow. The bridge test unlocks steps
 * directly and asks a stage which bridge it would give a team. The goal tests use a goal of their
 * own in a running match and let characters arrive one after another.
 */
#include "game/level/Level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"
#include "game/core/Character.h"
#include "game/level/BlockBurst.h"
#include "game/level/Bridge.h"
#include "game/level/BridgeStep.h"
#include "game/level/Goal.h"
#include "game/level/LevelUI.h"
#include "game/numbers/CharacterNumberController.h"
#include "tests/game/level/WorldRig.h"

namespace {

using Engine::Vector3;
using Ravlin::Core::TeamType;
using Ravlin::LevelSystem::Level;
using Ravlin::LevelSystem::Stage;
using Velkor::GameLoopSystem::GameLoopState;

/// A level of three stages in a row along z (centres at z = 0, 25 and 50), with a marker row following it.
class LevelTest : public Testing::WorldRig {
protected:
  void SetUp() override {
    WorldRig::SetUp();
    // Makes the rig's floor three times as long, so that it reaches under the whole row of stages.
    floor->GetTransform().SetLocalScale({1.0f, 1.0f, 3.0f});
    level_ = &Ravlin::LevelBuilder::BuildLevel(world.World(), "Level");
    for (int i = 0; i < 3; ++i) {
      stages.push_back(&AddStage({0.0f, 0.0f, 25.0f * static_cast<float>(i)}, {20.0f, 4.0f, 20.0f}, i == 0,
                                 &level_->GetTransform()));
      // The order of this list is the order of the stages, and its indexes are the ones reported
      // below.
      level_->stages.emplace_back(stages.back());
    }
    // Subscribed before the level is switched on, so `indexes` holds its reports from the very
    // start.
    level_->OnCurrentStageIndexChanged.Subscribe([this](int index) { indexes.push_back(index); });
    // Comes after the stages are listed, because a level switched on without stages logs an error
    // and has no current stage.
    level_->Object().SetActive(true);

    Engine::SceneObject& overlay = world.Create("Level UI");
    overlay.SetActive(false);
    ui = &overlay.AddComponent<Ravlin::LevelSystem::LevelUI>();
    for (int i = 0; i < 3; ++i) {
      // One marker and one rival mark for each stage, at the stage's own index.
      ui->stages.emplace_back(world.Create("Marker", &overlay.GetTransform()).AddComponent<Engine::Image>());
      ui->rivalStages.emplace_back(world.Create("Rival", &overlay.GetTransform()).AddComponent<Engine::Image>());
    }
    overlay.SetActive(true);
  }
  /// The stage whose rival mark shows; -1 for none, -2 for more than one.
  int RivalMark() const {
    int shown = -1;
    for (std::size_t k = 0; k < ui->rivalStages.size(); ++k) {
      // The first mark found gives its index and a further one turns the result into -2, where it
      // stays: marks 0 and 2 together give 0, then -2.
      if (ui->rivalStages[k]->Enabled()) shown = shown == -1 ? static_cast<int>(k) : -2;
    }
    return shown;
  }
  // Counts the markers without regard to which ones they are; the tests expect one for each stage
  // the player has reached.
  int Lit() const {
    int lit = 0;
    for (const auto& marker : ui->stages) lit += marker->Enabled() ? 1 : 0;
    return lit;
  }
  // A changed position alone is not an entry: the stages notice the character when physics is
  // stepped.
  void MoveTo(Ravlin::NumberSystem::CharacterNumberController& character, Vector3 position) {
    character.GetTransform().SetPosition(position);
    Touch();
  }

  Level* level_ = nullptr;
  std::vector<Stage*> stages;
  std::vector<int> indexes;
  Ravlin::LevelSystem::LevelUI* ui = nullptr;
};

TEST_F(LevelTest, ThePlayersFirstEntriesMoveTheLevelAndItsMarkersOn) {
  EXPECT_EQ(level_->CurrentStage(), stages[0]);
  EXPECT_EQ(Lit(), 1);
  // The first stage lists the three teams before a character has entered.
  EXPECT_EQ(stages[0]->AllTeamsInStage(), (std::vector<TeamType>{TeamType::Player, TeamType::Team1, TeamType::Team2}));
  auto& player = *AddPlayer({0.0f, 0.0f, 0.0f}).number;
  Touch();
  EXPECT_EQ(indexes, std::vector<int>{0});

  MoveTo(player, {0.0f, 0.0f, 25.0f});
  EXPECT_EQ(level_->CurrentStage(), stages[1]);
  EXPECT_EQ(Lit(), 2);
  MoveTo(player, {0.0f, 0.0f, 50.0f});
  EXPECT_EQ(Lit(), 3);
  // Going back changes nothing: the stage has counted the player already.
  MoveTo(player, {0.0f, 0.0f, 25.0f});
  // Four placements gave three reports, so going back neither repeats an index nor lowers it.
  EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(level_->CurrentStage(), stages[2]);
  // The player has been on this stage twice and is still listed once.
  EXPECT_EQ(stages[1]->AllCharactersInStage().size(), 1u);
}

TEST_F(LevelTest, ARivalActivatesAStageWithoutMovingTheLevel) {
  std::vector<bool> activations;
  stages[1]->OnActivateEvent.Subscribe([&](bool active) { activations.push_back(active); });
  auto& rival = AddNumber(TeamType::Team1, {0.0f, 0.0f, 25.0f});
  Touch();
  EXPECT_TRUE(stages[1]->IsActive());
  // Checked before the rival leaves and returns, so it covers the first entry alone.
  EXPECT_EQ(activations, std::vector<bool>{true});
  // The level follows the player, so the rival's entry leaves it on the first stage.
  EXPECT_EQ(level_->CurrentStage(), stages[0]);
  MoveTo(rival, {0.0f, 0.0f, 0.0f});
  MoveTo(rival, {0.0f, 0.0f, 25.0f});
  EXPECT_EQ(stages[1]->AllCharactersInStage().size(), 1u);
  EXPECT_EQ(stages[1]->AllTeamsInStage(), std::vector<TeamType>{TeamType::Team1});
}

TEST_F(LevelTest, TheRivalsMarkShowsTheFurthestStageARivalHasReachedInItsColour) {
  auto& player = *AddPlayer({0.0f, 0.0f, 0.0f}).number;
  auto& slow = AddNumber(TeamType::Team2, {-5.0f, 0.0f, 0.0f});
  auto& fast = AddNumber(TeamType::Team1, {5.0f, 0.0f, 0.0f});
  Touch();
  EXPECT_EQ(RivalMark(), 0) << "every rival starts on the first stage";
  MoveTo(slow, {-5.0f, 0.0f, 25.0f});
  EXPECT_EQ(RivalMark(), 1);
  EXPECT_EQ(ui->rivalStages[1]->color, teams->Team2Data().teamColor);
  MoveTo(fast, {5.0f, 0.0f, 50.0f});
  // The mark moves and is not added to: were the one on the second stage still lit, the result
  // would be -2.
  EXPECT_EQ(RivalMark(), 2);
  EXPECT_EQ(ui->rivalStages[2]->color, teams->Team1Data().teamColor);
  MoveTo(player, {0.0f, 0.0f, 25.0f});
  EXPECT_EQ(Lit(), 2) << "the player's own markers are apart";
  EXPECT_EQ(RivalMark(), 2);
}

TEST_F(LevelTest, TheMarkersFollowTheLevelAfterTheOverlayIsEnabledAgain) {
  // The overlay is off while the player enters the second stage, so it cannot hear of it and has
  // to read the level's state when it is enabled again.
  ui->Object().SetActive(false);
  auto& player = *AddPlayer({0.0f, 0.0f, 25.0f}).number;
  Touch();
  ui->Object().SetActive(true);
  EXPECT_EQ(Lit(), 2);
  // Shows that it also listens again, and did not just catch up once.
  MoveTo(player, {0.0f, 0.0f, 50.0f});
  EXPECT_EQ(Lit(), 3);
}

TEST_F(LevelTest, ALevelWithoutStagesSaysSoAndDoesNothing) {
  Level& empty = Ravlin::LevelBuilder::BuildLevel(world.World(), "Empty Level");
  empty.Object().SetActive(true);
  EXPECT_EQ(empty.CurrentStage(), nullptr);
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "Level on Empty Level: expected at least one stage"));
}

TEST_F(LevelTest, AStageGivesARivalTheBridgeItsTeamLeadsOrTheLeastBuilt) {
  auto& first = AddBridge(stages[0], {-5.0f, 0.0f, 10.0f}, 3);
  auto& second = AddBridge(stages[0], {5.0f, 0.0f, 10.0f}, 3);
  // Both stand at z = -60, away from stages and bridges, so that steps are unlocked by the calls
  // below and by nothing else.
  auto& team1 = AddNumber(TeamType::Team1, {0.0f, 0.0f, -60.0f}, 9);
  auto& player = AddNumber(TeamType::Player, {3.0f, 0.0f, -60.0f}, 9);
  // Nothing is built yet, so the bridges are equal and the first in the list is given.
  EXPECT_EQ(stages[0]->GetBridge(TeamType::Team1), &first);
  ASSERT_TRUE(second.allSteps[0]->TryUnlock(team1));
  ASSERT_TRUE(second.allSteps[1]->TryUnlock(team1));
  // Team1 goes on with the bridge where it has two steps, though the other is less built.
  EXPECT_EQ(stages[0]->GetBridge(TeamType::Team1), &second);
  // Team2 leads neither bridge, so it gets the one with no step over the one with two.
  EXPECT_EQ(stages[0]->GetBridge(TeamType::Team2), &first);

  // Two bridges of one step each, both led by the player: the earlier.
  ASSERT_TRUE(first.allSteps[0]->TryUnlock(player));
  // A step unlocked by one team can be unlocked by another: both steps here pass from Team1 to the
  // player. The first bridge then has one step and the second two, and Team2 is given the first.
  ASSERT_TRUE(second.allSteps[0]->TryUnlock(player));
  ASSERT_TRUE(second.allSteps[1]->TryUnlock(player));
  ASSERT_TRUE(second.allSteps[1]->IsLocked() == false);
  EXPECT_EQ(stages[0]->GetBridge(TeamType::Team2), &first);

  // A stage without bridges gives null and logs an error, so callers have to expect null.
  EXPECT_EQ(stages[1]->GetBridge(TeamType::Team2), nullptr);
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "Stage on Stage 2: no bridge leaves it"));
}

// A goal with two finishing points in a match that is already under way, so that an arrival can
// decide it.
class GoalTest : public Testing::WorldRig {
protected:
  void SetUp() override {
    WorldRig::SetUp();
    const Vector3 points[] = {{0.0f, 0.0f, 12.0f}, {3.0f, 0.0f, 12.0f}};
    Ravlin::GoalDescription description;
    description.position = {0.0f, 0.0f, 10.0f};
    description.finishingPoints = points;
    description.groundLayer = GroundLayer;
    goal = &Ravlin::LevelBuilder::BuildGoal(world.World(), description);
    goal->winFeedbacks = &Feedback("Win Feedbacks");
    game->StartGame();
  }
  /// The confetti's pieces in flight.
  int Flying() const {
    // A piece counts as flying while its object is active; it is switched off when its flight is
    // over.
    int flying = 0;
    for (const auto& piece : goal->confetti->Blocks()) flying += piece->Object().ActiveSelf() ? 1 : 0;
    return flying;
  }
  Ravlin::LevelSystem::Goal* goal = nullptr;
};

TEST_F(GoalTest, ThePlayersWinThrowsConfettiOverTheGoal) {
  ASSERT_TRUE(goal->confetti);
  EXPECT_EQ(Flying(), 0);
  AddPlayer({0.0f, 0.0f, 9.0f});
  world.Seconds(0.5);
  ASSERT_EQ(State(), GameLoopState::Win);
  // The pieces are a fixed set that is used again for each burst, which is why the second burst
  // below flies the same number.
  const int pieces = static_cast<int>(goal->confetti->Blocks().size());
  EXPECT_GE(pieces, 20);
  EXPECT_EQ(Flying(), pieces);
  world.Seconds(0.8);
  // The goal is centred on x = 0, so the largest distance from there tells how far the pieces have
  // spread.
  float spread = 0.0f;
  for (const auto& piece : goal->confetti->Blocks()) {
    const Vector3 at = piece->GetTransform().Position();
    EXPECT_GT(at.y, 0.5f) << "over the floor";
    spread = std::max(spread, std::abs(at.x));
  }
  EXPECT_GT(spread, 1.0f) << "spread out over the goal";
  world.Seconds(2.0);
  EXPECT_EQ(Flying(), 0) << "gone once it has fallen";

  // The pieces move by themselves: a burst takes nothing from the tween pool that the end menus draw on.
  const std::size_t tweens = world.World().Tweens().PlayingCount();
  goal->confetti->Burst(goal->confetti->GetTransform().Position());
  EXPECT_EQ(Flying(), pieces);
  EXPECT_EQ(world.World().Tweens().PlayingCount(), tweens);
}

TEST_F(GoalTest, TheFirstArrivalDecidesAndEveryArrivalCelebratesOnce) {
  auto& rival = AddRacer(TeamType::Team1, {0.0f, 0.0f, 9.0f});
  rival.isActive = false;
  world.Seconds(1.0);
  EXPECT_EQ(State(), GameLoopState::Lose);
  // The goal's `stages` are its finishing places, given out in the order of arrival.
  Engine::Transform& point = goal->stages[0]->GetTransform();
  EXPECT_EQ(rival.GetTransform().Parent(), &point);
  // The character is a child of its point, so raising the point by 1 lifts the character with it.
  EXPECT_FLOAT_EQ(point.LocalPosition().y, 1.0f);
  EXPECT_TRUE(goal->winFeedbacks->IsPlaying());
  EXPECT_EQ(Flying(), 0) << "a rival's win throws no confetti";

  // The player a moment later: the loss stands, the player walks to the next point and is lifted there, and
  // no second feedback plays.
  world.Seconds(1.0);
  // The first feedback must be over by now; otherwise the check after the player's arrival could
  // not tell an old one from a new one.
  ASSERT_FALSE(goal->winFeedbacks->IsPlaying());
  // Starts in line with the second finishing point, at x = 3.
  auto& player = *AddPlayer({3.0f, 0.0f, 9.0f}).number;
  world.Seconds(1.5);
  EXPECT_EQ(State(), GameLoopState::Lose);
  Engine::Transform& next = goal->stages[1]->GetTransform();
  EXPECT_EQ(player.GetTransform().Parent(), &next);
  EXPECT_FALSE(goal->winFeedbacks->IsPlaying());
  EXPECT_EQ(Flying(), 0) << "nor does the player arriving after the loss";
  // Each character once: leaving and entering again does not walk or lift it again.
  const Vector3 settled = player.GetTransform().Position();
  // Ten units further on is off the goal, so putting the player back is a true second entry.
  player.GetTransform().SetPosition(settled + Vector3(0.0f, 0.0f, 10.0f));
  Touch();
  player.GetTransform().SetPosition(settled);
  world.Seconds(1.0);
  EXPECT_FALSE(player.CustomMoveTo());
  // Another celebration would have raised a point beyond 1.
  EXPECT_FLOAT_EQ(point.LocalPosition().y, 1.0f);
  EXPECT_FLOAT_EQ(next.LocalPosition().y, 1.0f);
}

}  // namespace
