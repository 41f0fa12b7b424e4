/*
 * Checks that a score label follows its score while enabled. Display builds the object with its
 * label and icon around the fixture's score; the label takes the score's value when the object is
 * activated and is rewritten when the score is modified, so the order of Display and score.Setup
 * decides what it shows first.
 */
#include "framework/progression/ScoreDisplay.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "tests/support/TestWorld.h"

namespace {

using Velkor::ScoreSystem::ScoreData;
using Velkor::ScoreSystem::ScoreDisplay;
using Velkor::ScoreSystem::ScoreType;

class ScoreDisplayTest : public ::testing::Test {
protected:
  ScoreDisplayTest() {
    score.scoreName = "Tokens";
    score.scoreSprite = "TokenIcon";
  }
  Engine::TextLabel& Display(ScoreType type) {
    Engine::SceneObject& object = world.Create("Display");
    // Kept inactive while it is assembled, so the display is first enabled with its score, type
    // and image already set.
    object.SetActive(false);
    auto& label = object.AddComponent<Engine::TextLabel>();
    icon = &world.Create("Icon", &object.GetTransform()).AddComponent<Engine::Image>();
    display = &object.AddComponent<ScoreDisplay>();
    display->scoreData = &score;
    display->scoreType = type;
    display->scoreImage = icon;
    object.SetActive(true);
    return label;
  }

  Testing::TestWorld world;
  ScoreData score;
  Engine::Image* icon = nullptr;
  ScoreDisplay* display = nullptr;
};

TEST_F(ScoreDisplayTest, ACurrentScoreDisplayShowsWhatItFoundUntilTheFirstModification) {
  Engine::TextLabel& label = Display(ScoreType::CurrentScore);
  // The label was made before this amount was loaded, so it keeps 0 until Add raises a
  // modification: 4 + 3 = 7.
  score.startAmount = 4;
  score.Setup(world.World().Store());
  EXPECT_EQ(label.text, "0") << "enabled before the set-up";
  EXPECT_EQ(icon->sprite, "") << "the icon comes on the first frame";
  world.Frames(1);
  EXPECT_EQ(icon->sprite, "TokenIcon");
  score.Add(3);
  EXPECT_EQ(label.text, "7");
  score.ResetScore();
  EXPECT_EQ(label.text, "4");
  EXPECT_EQ(display->GetRenameName(), "ScoreDisplay => Tokens - CurrentScore");
}

TEST_F(ScoreDisplayTest, ABestScoreDisplayFollowsTheBestScore) {
  score.Setup(world.World().Store());
  score.Add(5);
  Engine::TextLabel& label = Display(ScoreType::BestScore);
  EXPECT_EQ(label.text, "5");
  score.Remove(2);
  EXPECT_EQ(label.text, "5");
  score.Add(4);
  EXPECT_EQ(label.text, "7");
  EXPECT_EQ(display->GetRenameName(), "ScoreDisplay => Tokens - BestScore");
  // Once disabled, the display no longer follows: the score goes from 7 to 17, the label stays at
  // 7.
  display->Object().SetActive(false);
  score.Add(10);
  EXPECT_EQ(label.text, "7");
}

}  // namespace
