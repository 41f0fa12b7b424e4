/*
 * Puts questions to the ask manager and reads the outcome from the popup, the world's time scale
 * and a counter raised by the "Yes" callback. Asking fills the popup with one button per answer
 * and, unless told otherwise, stops time; clicking a button runs its callback and gives the old
 * time scale back. The popup stays visible for a short exit after the answer, so tests let time
 * pass before they expect it hidden.
 */
#include "framework/ui/ask/AskManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world/World.h"
#include "tests/framework/FrameworkWorld.h"
#include "tests/framework/ui/PopupRig.h"

namespace {

using Velkor::AskSystem::Question;
using Velkor::AskSystem::QuestionAnswer;

class AskTest : public ::testing::Test {
protected:
  void SetUp() override {
    rig.Start();
    world.Frames(1);
  }
  Question YesNo(std::string text = "Sure?") {
    return Question(std::move(text), {QuestionAnswer("Yes", {0.0f, 1.0f, 1.0f, 1.0f}, [this] { ++yes; }),
                                      QuestionAnswer("No", {1.0f, 0.0f, 0.0f, 1.0f})});
  }
  void Answer(std::size_t index) { rig.popup->Buttons().at(index)->Click(); }
  bool Shown() const { return rig.popup->Object().ActiveSelf(); }
  float TimeScale() { return world.World().Time().TimeScale(); }

  // Declared before the rig because the rig is built from it and must be destroyed first.
  Testing::FrameworkWorld world;
  Testing::PopupRig rig{world};
  int yes = 0;
};

TEST_F(AskTest, AQuestionFreezesTimeUntilAnsweredAndItsAnswersFollowTheRowsChildrenInOrder) {
  world.Create("Spacer", &rig.row->GetTransform());
  EXPECT_FALSE(Shown());
  rig.ask->Ask(YesNo("Would you like to reset all game Data?"));
  EXPECT_TRUE(rig.ask->IsAsking());
  EXPECT_EQ(TimeScale(), 0.0f);
  EXPECT_EQ(rig.popup->questionText->text, "Would you like to reset all game Data?");
  const Engine::Transform& row = rig.row->GetTransform();
  ASSERT_EQ(row.ChildCount(), 4u) << "the template, the spacer and the two answers";
  // The answers sit behind the two children already there, so "Yes" is child 2 and "No" is child
  // 3. Red tells their colours apart: 0 for "Yes", 1 for "No".
  for (std::size_t i = 0; i < 2; ++i) {
    Engine::Button& button = *rig.popup->Buttons()[i];
    EXPECT_EQ(&row.GetChild(2 + i), &button.GetTransform());
    EXPECT_EQ(button.GetInChildren<Engine::TextLabel>()->text, i == 0 ? "Yes" : "No");
    EXPECT_EQ(button.image->color.r, i == 0 ? 0.0f : 1.0f);
  }

  world.Seconds(0.6);
  Answer(1);
  EXPECT_FALSE(rig.ask->IsAsking());
  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_EQ(yes, 0);
  world.Seconds(0.6);
  EXPECT_FALSE(Shown());
}

TEST_F(AskTest, TheAnswerGivesBackTheTimeScaleThatHeldBeforeAndFreezeTimeFalseLeavesItAlone) {
  struct Case {
    float scaleBefore;
    bool freezeTime;
    float whileAsking;
  };
  for (const Case& item : {Case{1.0f, false, 1.0f}, Case{0.0f, true, 0.0f}, Case{0.5f, true, 0.0f}}) {
    SCOPED_TRACE(testing::Message() << item.scaleBefore << (item.freezeTime ? " frozen" : " running"));
    world.World().Time().SetTimeScale(item.scaleBefore);
    rig.ask->Ask(YesNo(), item.freezeTime);
    EXPECT_EQ(TimeScale(), item.whileAsking);
    Answer(0);
    EXPECT_EQ(TimeScale(), item.scaleBefore) << "a paused game stays paused under its pause menu";
    // Lets the exit finish so that the next case starts with a hidden popup.
    world.Seconds(1.0);
  }
}

TEST_F(AskTest, OnlyTheFirstTapAnswersAndAQuestionAskedDuringTheExitStaysShown) {
  rig.ask->Ask(YesNo());
  world.Seconds(0.6);
  Answer(0);
  Answer(0);
  Answer(1);
  EXPECT_EQ(yes, 1) << "a double tap must not pay or reset twice";

  // This is still inside the exit, which takes up to 0.6 seconds, so the new question meets a
  // popup that is on its way out.
  world.Seconds(0.2);
  rig.ask->Ask(YesNo("Again?"));
  world.Seconds(1.0);
  EXPECT_TRUE(Shown()) << "the earlier exit's end does not hide the new question";
  EXPECT_EQ(TimeScale(), 0.0f);
  EXPECT_FLOAT_EQ(rig.askAnimation->canvasGroup->alpha, 1.0f);
  Answer(0);
  EXPECT_EQ(yes, 2);
}

TEST_F(AskTest, AnUnforcedQuestionWaitsItsTurnAndOneWithoutAnswersIsRefused) {
  rig.ask->Ask(YesNo("First?"));
  rig.ask->Ask(YesNo("Dropped?"));
  EXPECT_EQ(rig.popup->questionText->text, "First?");
  rig.ask->Ask(YesNo("Forced?"), true, true);
  EXPECT_EQ(rig.popup->questionText->text, "Forced?");
  world.Frames(1);
  EXPECT_EQ(rig.popup->Buttons().size(), 2u) << "the earlier buttons are gone";
  Answer(1);
  // The forced question arrived when time already stood at 0. Its answer must still give back 1,
  // the scale from before the first question, and not the 0 it found.
  EXPECT_EQ(TimeScale(), 1.0f);

  rig.ask->Ask(Question("Stuck?", std::vector<QuestionAnswer>{}));
  EXPECT_FALSE(rig.ask->IsAsking());
  EXPECT_EQ(TimeScale(), 1.0f);
  EXPECT_TRUE(world.LogLines().Contains(Engine::LogLevel::Error, "\"Stuck?\" has no answers"));
}

}  // namespace
