/*
 * Checks that a row holding one template marker grows to one marker per stage of the loaded level,
 * and that the level UI on the same object lights them as the player advances. The rig builds the
 * row inactive; each test then activates it, which makes the row fit itself to the level and fill
 * the UI's image lists. The loader must have built its level before that, and a row without a
 * loader ends up empty.
 */
#include "game/level/StageMarkerRow.h"

#include <gtest/gtest.h>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "game/level/Level.h"
#include "game/level/LevelUI.h"
#include "game/level/Stage.h"
#include "tests/game/level/LevelLoaderRig.h"

namespace {

using Ravlin::LevelSystem::LevelUI;

class StageMarkerRowTest : public Testing::LevelLoaderRig {
protected:
  /// A row of one marker (a ring with its light over it) that first runs when it is activated, as a menu opens.
  Engine::SceneObject& Row(Ravlin::LevelSystem::LevelLoader* loader) {
    Engine::SceneObject& row = world.Create("Stage Markers");
    // Stays off until the test activates it, so that the loader and the marker are set before any
    // component of the row runs.
    row.SetActive(false);
    row.AddComponent<Engine::ScreenRect>().size = {70.0f, 70.0f};
    row.AddComponent<Engine::HorizontalLayoutGroup>().spacing = 20.0f;
    Engine::SceneObject& marker = world.Create("Marker", &row.GetTransform());
    marker.AddComponent<Engine::ScreenRect>().size = {70.0f, 70.0f};
    marker.AddComponent<Engine::Image>();
    // The two child images are told apart by name: Rival ends up in the UI's rivalStages, Lit in
    // its stages.
    Engine::SceneObject& rival = world.Create("Rival", &marker.GetTransform());
    rival.AddComponent<Engine::ScreenRect>();
    rival.AddComponent<Engine::Image>();
    Engine::SceneObject& lit = world.Create("Lit", &marker.GetTransform());
    lit.AddComponent<Engine::ScreenRect>();
    lit.AddComponent<Engine::Image>();
    auto& fit = row.AddComponent<Ravlin::LevelSystem::StageMarkerRow>();
    fit.levelLoader = loader;
    fit.marker = marker;
    row.AddComponent<LevelUI>();
    return row;
  }

  static std::vector<bool> Lit(const LevelUI& markers) {
    std::vector<bool> lit;
    // An empty entry counts as unlit instead of being dereferenced.
    for (const auto& image : markers.stages) lit.push_back(image && image->Enabled());
    return lit;
  }
};

TEST_F(StageMarkerRowTest, OneMarkerPerStageOfTheLoadedLevelLitUpToThePlayersStage) {
  Ravlin::LevelSystem::LevelLoader& loader = StartLoader();
  Ravlin::LevelSystem::Level& built = *loader.LoadedLevel();
  // An assertion, not an expectation, because the code below indexes the second stage.
  ASSERT_EQ(built.GetAllStagesCount(), 2) << "the shipped first level";
  Engine::SceneObject& row = Row(&loader);
  row.SetActive(true);
  const LevelUI& markers = *row.Get<LevelUI>();
  ASSERT_EQ(markers.stages.size(), 2u);
  EXPECT_EQ(markers.stages[1]->Object().Name(), "Lit");
  EXPECT_EQ(markers.stages[1]->Object().Parent()->Name(), "Marker 2");
  ASSERT_EQ(markers.rivalStages.size(), 2u);
  EXPECT_EQ(markers.rivalStages[1]->Object().Name(), "Rival");
  EXPECT_EQ(markers.rivalStages[1]->Object().Parent()->Name(), "Marker 2");
  EXPECT_EQ(row.GetTransform().ChildCount(), 2u);
  // Two markers of 70 with one gap of 20 between them make 160.
  EXPECT_FLOAT_EQ(row.Get<Engine::ScreenRect>()->size.x, 2 * 70.0f + 20.0f) << "as wide as its markers";
  EXPECT_EQ(Lit(markers), (std::vector<bool>{true, false}));

  // Reports the entry into the second stage directly, without walking a character there; the first
  // marker must stay lit.
  built.OnPlayerEnterStage(*built.stages[1], nullptr);
  EXPECT_EQ(Lit(markers), (std::vector<bool>{true, true}));
  EXPECT_FALSE(world.LogLines().Contains(Engine::LogLevel::Error, ""));
}

TEST_F(StageMarkerRowTest, WithoutALevelTheRowShowsNoMarker) {
  Engine::SceneObject& row = Row(nullptr);
  row.SetActive(true);
  EXPECT_TRUE(row.Get<LevelUI>()->stages.empty());
  // Child 0 is the template marker itself, which has to be hidden when there is no stage for it to
  // stand for.
  EXPECT_FALSE(row.GetTransform().GetChild(0).Object().ActiveSelf());
}

}  // namespace
