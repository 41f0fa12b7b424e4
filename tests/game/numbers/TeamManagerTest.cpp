/*
 * Checks how the fixture's team manager hands out team records: lookup by type, random draws, and
 * the material a built rival ends up wearing. Records are compared by address, so a copy with
 * equal contents would fail.
 */
#include "game/numbers/TeamManager.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/render/MeshRenderer.h"
#include "game/numbers/CharacterNumberController.h"
#include "game/numbers/NumberBody.h"
#include "tests/game/LevelFixture.h"

namespace {

using Ravlin::Core::TeamType;

using TeamManagerTest = Testing::LevelFixture;

TEST_F(TeamManagerTest, EveryTeamTypeHasItsRecordAndUnknownOnesFallBackToTheFirstRival) {
  const std::pair<TeamType, Ravlin::NumberSystem::TeamData*> cases[] = {
      {TeamType::None, &teams->teamNone},
      {TeamType::Player, &teams->playerTeamData},
      {TeamType::Team1, &teams->team1Data},
      {TeamType::Team2, &teams->team2Data},
      {static_cast<TeamType>(7), &teams->team1Data},
  };
  for (const auto& [type, record] : cases) EXPECT_EQ(&teams->GetTeam(type), record);
}

TEST_F(TeamManagerTest, RandomTeamsAreTheThreeRacingTeamsEvenlyWhateverTheChanceArgument) {
  // Keyed by the record's address: if teamNone were ever drawn, it would add a fourth key and fail
  // the size check below.
  std::map<const Ravlin::NumberSystem::TeamData*, int> counts;
  for (int draw = 0; draw < 3000; ++draw)
    ++counts[&teams->GetRandomTeam(draw % 2 == 0 ? TeamType::Player : TeamType::Team2)];
  ASSERT_EQ(counts.size(), 3u);
  for (auto* record : {&teams->playerTeamData, &teams->team1Data, &teams->team2Data}) {
    // 3000 draws over three records give 1000 each. The standard deviation is about 26, so a
    // tolerance of 100 leaves nearly four of them on either side.
    EXPECT_NEAR(counts[record], 1000, 100);
  }
}

TEST_F(TeamManagerTest, CharactersWearTheirTeamsMaterial) {
  Ravlin::BuiltCharacter rival = AddRival({0.0f, 0.0f, 0.0f}, 0, TeamType::Team2);
  EXPECT_EQ(rival.number->TeamData(), &teams->team2Data);
  for (const auto& skin : rival.number->numbersDidgit1[0]->bodySkin) EXPECT_EQ(skin->SharedMaterial(), &materials[2]);
  for (const auto& skin : rival.number->dollarSkin) EXPECT_EQ(skin->SharedMaterial(), &materials[2]);
}

}  // namespace
