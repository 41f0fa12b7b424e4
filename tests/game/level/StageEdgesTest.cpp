/*
 * Checks the geometry of the rails around a stage floor, then the levels built with them. The
 * first two tests call the rail functions on one fixed floor, with no scene: one measures the
 * pieces left between openings, the other asks whether single points are blocked. The
 * parameterised test loads a level, holds the stick in one direction for ten seconds and expects
 * the player to end up alive on a floor.
 */
#include "game/level/StageEdges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/core/SceneObject.h"
#include "game/core/Character.h"
#include "game/core/Health.h"
#include "game/level/RacingCamera.h"
#include "game/numbers/CharacterNumberController.h"
#include "tests/game/level/LevelLoaderRig.h"

namespace {

using Engine::Vector3;
using Ravlin::LevelSystem::StageEdge;
using Ravlin::LevelSystem::StageOpening;
namespace StageEdges = Ravlin::LevelSystem::StageEdges;

// With the size below, the floor covers x from -10 to 10 and z from 15 to 35, so the far edge is z
// = 35 and the near edge z = 15.
constexpr Vector3 Centre{0.0f, 0.0f, 25.0f};
constexpr Vector3 Size{20.0f, 4.0f, 20.0f};

TEST(StageEdges, RailsRunAlongEveryEdgeInsideTheFloorWithAGapAtEachOpening) {
  // Each opening gives its edge, its middle along that edge and its full width. These two leave
  // out x from -6.5 to -3.5 and from 3.5 to 6.5, so the far rails measure 3.5 + 7 + 3.5 = 14.
  const StageOpening openings[] = {{StageEdge::Far, -5.0f, 3.0f}, {StageEdge::Far, 5.0f, 3.0f}};
  const auto rails = StageEdges::Rails(Centre, Size, openings);
  // The far edge in three pieces, the others whole.
  ASSERT_EQ(rails.size(), 6u);
  float farLength = 0.0f;
  for (const Ravlin::LevelSystem::RailPiece& rail : rails) {
    EXPECT_NEAR(rail.centre.y, StageEdges::RailHeight / 2.0f, 1e-5f) << "standing on the floor";
    EXPECT_LE(std::abs(rail.centre.x) + rail.size.x / 2.0f, 10.0f + 1e-4f) << "inside the floor";
    EXPECT_LE(std::abs(rail.centre.z - 25.0f) + rail.size.z / 2.0f, 10.0f + 1e-4f) << "inside the floor";
    // Only far pieces have their centre beyond z = 34; the side rails are centred near z = 25.
    if (rail.centre.z > 34.0f) farLength += rail.size.x;
  }
  EXPECT_NEAR(farLength, 20.0f - 6.0f, 1e-4f);
}

TEST(StageEdges, APointOnAnEdgeIsBlockedUnlessAnOpeningLeavesTheRailsOpenThere) {
  // The left opening's middle is a world z, not an offset from the floor's centre: 20 with width 2
  // opens z from 19 to 21.
  const StageOpening openings[] = {{StageEdge::Far, 0.0f, 3.0f}, {StageEdge::Left, 20.0f, 2.0f}};
  const std::tuple<Vector3, bool, const char*> cases[] = {
      {{0.0f, 0.0f, 35.0f}, false, "the far opening's middle"},
      {{1.4f, 0.0f, 35.2f}, false, "inside the far opening, a little beyond the line"},
      {{2.0f, 0.0f, 35.0f}, true, "beside the far opening"},
      {{0.0f, 0.0f, 15.0f}, true, "the near edge, railed"},
      {{-10.0f, 0.0f, 20.5f}, false, "the left opening"},
      {{10.0f, 0.0f, 20.0f}, true, "the right edge opposite it"},
      {{0.0f, 0.0f, 25.0f}, false, "the middle of the floor, on no edge"},
  };
  for (const auto& [point, blocked, where] : cases) {
    EXPECT_EQ(StageEdges::BlockedByRail(Centre, Size, openings, point, 0.6f), blocked) << where;
  }
}

/// Each shipped level with the stick held one way from the start.
class HeldStickTest : public Testing::LevelLoaderRig, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(HeldStickTest, ThePlayerIsAliveAndStillOnTheFloorsAfterTenSeconds) {
  const auto [levelNumber, eighth] = GetParam();
  // Saved before the loader starts, since the loader takes its level from this key; the assertion
  // below confirms that it did.
  world.World().Store().Save("CurrentLevelIndexStoreKey", std::int32_t{levelNumber});
  Ravlin::LevelSystem::LevelLoader& loader = StartLoader();
  ASSERT_EQ(loader.LevelNumber(), levelNumber);
  camera->AddComponent<Ravlin::LevelSystem::RacingCamera>().levelLoader = &loader;
  world.Frames(2);
  // Steps of 45 degrees clockwise from up: 0 gives the stick (0, 1), 2 gives (1, 0) and 4 gives
  // (0, -1).
  const float angle = static_cast<float>(eighth) * 3.14159265f / 4.0f;
  HoldStick({std::sin(angle), std::cos(angle)});
  world.Seconds(10.0);

  const Ravlin::NumberSystem::CharacterNumberController& player = *loader.PlayerCharacter();
  const Vector3 feet = player.GetTransform().Position();
  EXPECT_TRUE(player.character->health->IsAlive());
  EXPECT_NE(State(), Velkor::GameLoopSystem::GameLoopState::Lose);
  // Floors, bridge decks and walkways all have their tops at y = 0.
  EXPECT_TRUE(player.character->IsGrounded()) << "at " << feet.x << ", " << feet.y << ", " << feet.z;
  // Being grounded would also hold on something lower than the floors, so the height is checked as
  // well.
  EXPECT_NEAR(feet.y, 0.0f, 0.3f) << "at " << feet.x << ", " << feet.z;
}

std::string LevelAndDirection(const ::testing::TestParamInfo<std::tuple<int, int>>& param) {
  // The order must match the angles in the test, as the second parameter indexes this table: (3,
  // 2) becomes "Level3Right".
  static constexpr const char* Directions[] = {"Up",   "UpRight",  "Right", "DownRight",
                                               "Down", "DownLeft", "Left",  "UpLeft"};
  return "Level" + std::to_string(std::get<0>(param.param)) + Directions[std::get<1>(param.param)];
}

// Range leaves out its end, so this runs levels 1 to 10 with directions 0 to 7, 80 cases in all.
INSTANTIATE_TEST_SUITE_P(LevelsAndDirections, HeldStickTest,
                         ::testing::Combine(::testing::Range(1, 11), ::testing::Range(0, 8)), LevelAndDirection);

}  // namespace
