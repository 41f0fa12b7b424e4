/*
 * Builds the shipped first level from its file and checks what then stands in the world, and how
 * the match ends when nobody plays. The fixture hands its match, joystick and layers to the
 * builder in a context, after taking away its own floor. Both tests also read the log, so an error
 * reported during the build or the play fails them even where the result looks right.
 */
#include "game/level/LevelFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/core/Character.h"
#include "game/level/Bridge.h"
#include "game/level/BridgeStep.h"
#include "game/level/Goal.h"
#include "game/level/Level.h"
#include "game/level/NumberPickup.h"
#include "game/level/PickupArea.h"
#include "game/level/Stage.h"
#include "game/numbers/CharacterNumberController.h"
#include "tests/game/LevelFixture.h"

namespace {

using Engine::Vector3;
using Ravlin::LevelSystem::BuiltLevel;
using Velkor::GameLoopSystem::GameLoopState;

// A relative path, so the tests must run from the folder that holds `content`.
constexpr const char* ShippedLevels = "content/levels";

/// The level scene of `LevelFixture` without its floor: a level file brings its own.
class LevelFileTest : public Testing::LevelFixture {
protected:
  void SetUp() override {
    // Has to come first, as the floor destroyed next belongs to the scene it sets up.
    LevelFixture::SetUp();
    world.World().Destroy(*floor);
  }

  // The result is empty when the level cannot be built, so callers check it before they use it.
  // `level` is the fixture's match here, not the level being built.
  std::optional<BuiltLevel> Build(const std::filesystem::path& folder, std::string_view name) {
    Ravlin::LevelSystem::LevelContext context;
    context.joystick = joystick;
    context.match = level;
    context.groundLayer = GroundLayer;
    context.characterLayer = CharacterLayer;
    return Ravlin::LevelSystem::LevelFile::Build(world.World(), folder, name, context);
  }

  // The pointers lead into the log's own lines, so use them at once, before more is logged.
  std::vector<const Engine::LogLine*> Errors() {
    std::vector<const Engine::LogLine*> errors;
    for (const Engine::LogLine& line : world.LogLines().Lines()) {
      if (line.level == Engine::LogLevel::Error) errors.push_back(&line);
    }
    return errors;
  }
};

TEST_F(LevelFileTest, TheFirstLevelIsBuiltAsItsFileSays) {
  const std::optional<BuiltLevel> built = Build(ShippedLevels, "Level1");
  ASSERT_TRUE(built.has_value());
  EXPECT_TRUE(Errors().empty());
  const Ravlin::LevelSystem::Level& built_level = *built->level;
  EXPECT_EQ(built_level.Object().Name(), "Level1");
  ASSERT_EQ(built_level.GetAllStagesCount(), 2);
  const Ravlin::LevelSystem::Stage& first = *built_level.stages[0];
  EXPECT_TRUE(first.isFirstStage);
  EXPECT_FALSE(built_level.stages[1]->isFirstStage);
  ASSERT_EQ(first.allBridges.size(), 1u);
  EXPECT_EQ(first.allBridges[0]->allSteps.size(), 5u);
  // The last step is also the last in the list, so the list runs in the order in which the bridge
  // is crossed.
  EXPECT_EQ(first.allBridges[0]->LastStep(), first.allBridges[0]->allSteps.back().Get());
  ASSERT_EQ(first.pickupArea->pickups.size(), 9u);
  EXPECT_EQ(first.pickupArea->pickups[0]->Number(), 2);
  EXPECT_FLOAT_EQ(first.pickupArea->pickups[0]->respawnDelay, 6.0f);
  // The player and one rival, both in the match.
  EXPECT_EQ(built->player.number->TeamType(), Ravlin::Core::TeamType::Player);
  EXPECT_EQ(built->player.object->GetTransform().Position(), Vector3(4.0f, 0.0f, -6.0f));
  // The player comes first and the rival second. The next test relies on that order as well when
  // it takes index 1 for the rival.
  ASSERT_EQ(level->allCharacters.size(), 2u);
  EXPECT_EQ(level->allCharacters[0].Get(), built->player.motor);
  const auto* rival = level->allCharacters[1]->Get<Ravlin::NumberSystem::CharacterNumberController>();
  EXPECT_EQ(rival->TeamType(), Ravlin::Core::TeamType::Team1);
  EXPECT_FLOAT_EQ(rival->moveSpeed, 3.5f);
}

TEST_F(LevelFileTest, WithNoInputTheRivalWinsTheFirstLevel) {
  const std::optional<BuiltLevel> built = Build(ShippedLevels, "Level1");
  ASSERT_TRUE(built.has_value());
  game->StartGame();
  // Runs in whole seconds and stops once the match is decided. The limit of 180 makes a rival that
  // never arrives fail the check below instead of running on for ever.
  for (int second = 0; second < 180 && State() == GameLoopState::InGame; ++second) world.Seconds(1.0);
  ASSERT_EQ(State(), GameLoopState::Lose);
  // The match is decided on arrival; the rival still needs time to walk to its finishing point.
  world.Seconds(3.0);
  const auto* goal = built->level->GetInChildren<Ravlin::LevelSystem::Goal>();
  ASSERT_NE(goal, nullptr);
  // A character that has reached its point becomes a child of it, and the first to arrive gets the
  // first point.
  EXPECT_EQ(level->allCharacters[1]->GetTransform().Parent(), &goal->stages[0]->GetTransform());
  EXPECT_TRUE(Errors().empty());
}

}  // namespace
