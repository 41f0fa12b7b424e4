/*
 * Checks how bot skills are read, from the shipped folder and from JSON given in the test, and how
 * a skill decides which gate equations it can read. Both loading tests capture the log, since a
 * rejected skill shows up as an error line while the rest still loads. The last test fills in its
 * skills by hand and needs neither log nor files.
 */
#include "game/player/BotSkills.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Registry.h"
#include "engine/log/Log.h"

namespace {

using Ravlin::Player::BotSkill;
using Ravlin::Player::BotSkills;

TEST(BotSkillsTest, TheShippedModelsOfPeopleLoadWithoutAnErrorLine) {
  Engine::Log log(false);
  const Engine::LogCapture& lines = log.Capture();
  const BotSkills shipped = BotSkills::Read(log, BotSkills::Folder);
  const BotSkills* skills = &shipped;
  EXPECT_EQ(skills->Names(), (std::vector<std::string>{"expert", "casual", "novice"}));
  for (const char* name : {"casual", "novice"}) {
    SCOPED_TRACE(name);
    const BotSkill skill = *skills->Find(name);
    EXPECT_TRUE(skill.Human());
    // A person's reaction to something new, as measured: a quarter to over half a second.
    EXPECT_GE(skill.reactionSeconds.x, 0.25f);
    EXPECT_LE(skill.reactionSeconds.y, 0.6f);
  }
  EXPECT_FALSE(skills->Find("expert")->Human());
  // Any captured line fails the test, and its text becomes the failure message.
  for (const Engine::LogLine& line : lines.Lines()) ADD_FAILURE() << line.text;
}

TEST(BotSkillsTest, ASkillOutOfBoundsOrOfATakenNameIsReportedWithItsFileAndPlaceAndLeftOut) {
  Engine::Log log(false);
  const Engine::LogCapture& lines = log.Capture();
  Engine::Registry types;
  types.Assets().Add<BotSkills>("BotSkills");
  Engine::Assets assets(log, "no-such-folder", types);
  // Of the five entries only the second is kept: skills[0] has its least above its most, skills[2]
  // repeats "fine", skills[3] takes "expert", a name that is present without being listed, and
  // skills[4] breaks two fields and so must give two lines.
  assets.LoadFiles({{"Skills.json", R"({"type": "BotSkills", "name": "BotSkills", "skills": [
      {"name": "slow", "reactionSeconds": [0.6, 0.3]},
      {"name": "fine", "stickPush": [0.5, 1]},
      {"name": "fine", "wrongTurnChance": 0.1},
      {"name": "expert"},
      {"name": "squint", "sightMetres": 0, "gateOperators": "+^"}]})"}});
  const auto* skills = dynamic_cast<BotSkills*>(assets.Lookup(BotSkills::AssetName));
  ASSERT_NE(skills, nullptr);
  EXPECT_EQ(skills->Names(), (std::vector<std::string>{"expert", "fine"}));
  // The rejected second "fine" carries 0.1, so a value above 0 would mean that it had replaced the
  // first.
  EXPECT_FALSE(skills->Find("fine")->wrongTurnChance > 0.0f) << "the first of a name holds";
  EXPECT_FALSE(skills->Find("expert")->Human()) << "a skill of the bot's own name does not replace it";
  for (
      const char* line :
      {R"(Skills.json: asset "BotSkills", field skills[0].reactionSeconds: expected [least, most] seconds from 0 to 5, found [0.6, 0.3])",
       R"(Skills.json: asset "BotSkills", field skills[2].name: expected a name no other skill has)",
       R"(Skills.json: asset "BotSkills", field skills[3].name: expected a name no other skill has)",
       R"(Skills.json: asset "BotSkills", field skills[4].sightMetres: expected metres above 0)",
       R"(Skills.json: asset "BotSkills", field skills[4].gateOperators: expected operators among + - * x /, found "+^")"}) {
    EXPECT_TRUE(lines.Contains(Engine::LogLevel::Error, line)) << line;
  }
}

TEST(BotSkillsTest, AGateIsReadWhenEveryOperatorAndNumberOfItsEquationIsWithinTheSkill) {
  BotSkill casual;
  casual.gateOperators = "+-";
  casual.largestGateNumber = 10;
  struct Case {
    const char* equation;
    bool read;
  };
  // With + and - up to 10, "12-4" and "20-7" fail on their first number and "2*5" on its operator
  // alone. "6+6" passes although its sum is 12, because only the numbers written in the equation
  // count.
  for (const Case& item : {Case{"3+4", true}, Case{"12-4", false}, Case{"10 - 3", true}, Case{"2*5", false},
                           Case{"20-7", false}, Case{"6+6", true}}) {
    EXPECT_EQ(casual.Reads(item.equation), item.read) << item.equation;
  }
  EXPECT_TRUE(BotSkill{}.Reads("20-7*3")) << "the bot reads everything";
}

}  // namespace
