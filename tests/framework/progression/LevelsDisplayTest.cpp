/*
 * Checks two displays that read from LevelsManager: a label with a level number and a row of star
 * images. The manager is set up through a rig first, and each display is configured on an inactive
 * object, then activated, because enabling is when it reads its fields and the manager. The label
 * keeps what it showed at that moment, whereas the stars follow changes as long as their display
 * is active. The last test enables both without a manager and expects each to report it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/save/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/core/GameActionEvent.h"
#include "framework/progression/CurrentLevelDisplay.h"
#include "framework/progression/LevelsManager.h"
#include "framework/progression/StarsDisplay.h"
#include "tests/framework/EngineManagerRig.h"
#include "tests/support/TestWorld.h"

namespace {

using Velkor::LevelsSystem::CurrentLevelDisplay;
using Velkor::LevelsSystem::LevelsManager;
using Velkor::LevelsSystem::StarsDisplay;
using LevelType = CurrentLevelDisplay::CurrentLevelType;

// Leaves the start of the manager to each test, so that saved indexes can be put in the store
// beforehand.
class LevelsDisplayTest : public ::testing::Test {
protected:
  LevelsManager& StartLevels() {
    levels = &rig.AddModule<LevelsManager>("Levels");
    // Comes after the module is added, since starting the rig is what sets up the modules present.
    rig.Start();
    return *levels;
  }

  Testing::TestWorld world;
  Testing::EngineManagerRig rig{world};
  LevelsManager* levels = nullptr;
};

TEST_F(LevelsDisplayTest, ALevelDisplayShowsTheNumberOfItsTypeAsItWasWhenEnabled) {
  // Has to precede StartLevels, which reads the indexes. The values 10 and 20 differ so that a
  // display using the wrong index is noticed.
  world.World().Store().Save("CurrentLevelIndexStoreKey", 10);
  world.World().Store().Save("CurrentContinuesLevelIndexStoreKey", 20);
  StartLevels();
  const std::string designed = "as designed";
  const std::string prefix = "Level ";
  const std::string suffix = "!";
  struct Case {
    LevelType type;
    const char* shown;
    const char* renameName;
  };
  // The "next" types show the stored index plus one, 11 and 21. The last case has a value that
  // matches none of the four types above it: the label keeps its designed text and the name ends
  // after the arrow.
  const Case cases[] = {
      {LevelType::CurrentLevel, "Level 10!", "LevelDisplay => CurrentLevel"},
      {LevelType::NextLevel, "Level 11!", "LevelDisplay => NextLevel"},  // past the 10 levels: no cycling
      {LevelType::CurrentContinuesLevel, "Level 20!", "LevelDisplay => CurrentContinuesLevel"},
      {LevelType::NextContinuesLevel, "Level 21!", "LevelDisplay => NextContinuesLevel"},
      {static_cast<LevelType>(2), "as designed", "LevelDisplay => "},
  };
  std::vector<Engine::TextLabel*> labels;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.renameName);
    Engine::SceneObject& object = world.Create("LevelDisplay");
    // Kept inactive while type, prefix and suffix are assigned; otherwise the display would be
    // enabled with its defaults and never look again.
    object.SetActive(false);
    auto& label = object.AddComponent<Engine::TextLabel>();
    label.text = designed;
    auto& display = object.AddComponent<CurrentLevelDisplay>();
    display.type = c.type;
    display.prefix = prefix;
    display.suffix = suffix;
    object.SetActive(true);
    EXPECT_EQ(label.text, c.shown);
    EXPECT_EQ(display.GetRenameName(), c.renameName);
    labels.push_back(&label);
  }
  // A win moves both indexes, so a label that followed the manager would now differ from its case.
  Velkor::Core::GameActionEvent::Trigger(Velkor::Core::GameActionType::WinGame, false);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(labels[i]->text, cases[i].shown) << "it does not follow changes";
  }
}

// Starts the manager and builds a display with four hidden stars, left inactive so that a test can
// set the star count before the display first reads it.
class StarsDisplayTest : public LevelsDisplayTest {
protected:
  StarsDisplayTest() {
    StartLevels();
    Engine::SceneObject& object = world.Create("Stars");
    object.SetActive(false);
    display = &object.AddComponent<StarsDisplay>();
    for (int i = 0; i < 4; ++i) {
      Engine::SceneObject& star = world.Create("Star", &object.GetTransform());
      star.SetActive(false);
      display->stars.emplace_back(&star.AddComponent<Engine::Image>());
    }
  }
  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    for (const auto& star : display->stars) shown.push_back(star->Object().ActiveSelf());
    return shown;
  }
  // Reads x alone, standing for the size of the whole star.
  float Scale(int star) const { return display->stars[star]->GetTransform().LocalScale().x; }

  StarsDisplay* display = nullptr;
};

TEST_F(StarsDisplayTest, StarsPopInUpToTheCountAndTheOthersHideAtOnce) {
  // Matches the four images, so that the last count of the test can light them all.
  levels->maxStarsCount = 4;
  levels->AddStar();
  display->Object().SetActive(true);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false})) << "the count of the moment, at once";

  levels->AddStar();
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(Scale(1), 0.0f) << "the pop starts from nothing";
  float largest = 0.0f;
  for (int frame = 0; frame < 20; ++frame) {
    world.Frames(1);
    // The overshoot exists only during the animation, so the peak is gathered frame by frame; the
    // final scale of 1 would not reveal it.
    largest = std::max(largest, Scale(1));
  }
  EXPECT_GT(largest, 1.0f) << "backs out past its size";
  EXPECT_EQ(Scale(1), 1.0f) << "in a quarter of a second";
  EXPECT_EQ(Scale(0), 1.0f);

  // Takes the count from 2 to 1: the second star hides without an animation and the first is not
  // popped again.
  levels->AddStar(-1);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(Scale(0), 1.0f) << "a star already shown is left alone";

  // A hidden display stops following; shown again, it catches up.
  display->Object().SetActive(false);
  // 1 plus 3 reaches the maximum of 4 while the display is inactive, so the images stay as they
  // were until it is activated.
  levels->AddStar(3);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false}));
  display->Object().SetActive(true);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, true}));

  // Loading a scene sets the star count to 0, and the active display hides all four in response.
  Velkor::Core::GameActionEvent::Trigger(Velkor::Core::GameActionType::SceneLoaded, false);
  EXPECT_EQ(Shown(), (std::vector<bool>(4, false)));
}

// Enabling without a manager must end in one clear error per display that names its object, not in
// a null access.
TEST(LevelsDisplayWithoutManagerTest, BothDisplaysSayTheyFoundNoLevelsManager) {
  Testing::TestWorld world;
  world.Create("Level").AddComponent<CurrentLevelDisplay>();
  world.Create("Stars").AddComponent<StarsDisplay>();
  EXPECT_TRUE(world.LogLines().Contains(
      Engine::LogLevel::Error,
      "CurrentLevelDisplay on Level: no LevelsManager is set up; expected one below the engine manager"));
  EXPECT_TRUE(world.LogLines().Contains(
      Engine::LogLevel::Error,
      "StarsDisplay on Stars: no LevelsManager is set up; expected one below the engine manager"));
}

}  // namespace
