/*
 * Gives the level audit one sound level and a table of spoilt versions of it, and checks the
 * faults it lists. A version is made by replacing pieces of the sound text, written to a temporary
 * folder, read by the game's own reader and then audited. The spoilt text must therefore still
 * pass the file checks, or the case stops before the audit. A second table tries the search behind
 * the gate checks on bare numbers, without a level.
 */
#include "game/level/LevelAudit.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "game/LevelFile.h"
#include "game/level/GateReach.h"
#include "game/level/LevelData.h"
#include "tests/support/TestWorld.h"

namespace {

using Ravlin::LevelSystem::LevelData;
using Ravlin::LevelSystem::LevelFault;

/// Two railed stages, the second with an equation gate onto a walkway to the goal, that passes every check.
constexpr const char* SoundAuditLevel = R"({
  "stages": [
    {"centre": [0, 0, 0], "size": [20, 4, 20], "first": true, "rails": true,
     "openings": [{"edge": "far", "at": 0}],
     "tokens": [{"position": [-5, 0, -5], "value": 2}, {"position": [0, 0, -5], "value": 2},
                {"position": [5, 0, -5], "value": 2}],
     "bridges": [{"start": [0, 0, 10], "steps": 6}]},
    {"centre": [0, 0, 26], "size": [20, 4, 20], "rails": true,
     "openings": [{"edge": "near", "at": 0}, {"edge": "far", "at": 0}, {"edge": "far", "at": 8}],
     "tokens": [{"position": [-5, 0, 22], "value": 3}, {"position": [0, 0, 22], "value": 3},
                {"position": [5, 0, 22], "value": 3}],
     "bridges": [{"start": [0, 0, 36], "steps": 5}]}
  ],
  "gates": [{"position": [8, 0, 36], "equation": "2+3", "result": 5}],
  "tokens": [{"position": [-6, 0, 30], "value": 1, "team": "Player"},
             {"position": [-3, 0, 30], "value": -1, "team": "Player"}],
  "walls": [{"centre": [8, -0.5, 39], "size": [3, 1, 6]}],
  "rivals": [{"team": "Team1", "position": [-4, 0, -6]}],
  "player": {"position": [4, 0, -6]},
  "goal": {"position": [0, 0, 44], "size": [20, 4, 4], "finishingPoints": [[0, 0, 45]]}
})";

/// Reads a level file of `text` as the game does; nullopt (and the error lines in `log`) when its file checks fail.
std::optional<LevelData> ReadLevel(const std::string& text, Engine::Log& log) {
  Testing::TempDir folder;
  // The unnamed stream closes at the end of this statement, so the text is on disk before the
  // read. The reader is given the name without its extension.
  std::ofstream(folder.Path() / "Level.json") << text;
  return Ravlin::LevelFile::Read(log, folder.Path(), "Level");
}

// One way to spoil the sound level and the fault expected for it. The changes are applied in
// order, each to the text that the one before has left.
struct FaultCase {
  // Also the source of the test's name, which keeps only letters and digits, so two rows must
  // differ in those.
  const char* fault;
  /// Each of these texts of the sound level, wherever it occurs, is replaced by its partner.
  std::vector<std::pair<std::string, std::string>> changes;
  /// The first fault names this piece and says this.
  const char* piece;
  // A part of the message, found anywhere in it, so it may start or stop in the middle of a
  // sentence.
  const char* says;
  // The exact number of faults, so a change must not cause others by the way. That is why some
  // rows move more than one thing: a bridge of 50 steps instead of 5 is 45 longer, so the goal
  // goes from 44 to 89 and its point from 45 to 90. Likewise a bridge that starts at 11 instead of
  // 10 has 5 steps instead of 6 and still ends at 16, where the second stage begins.
  std::size_t faults = 1;
};

// GoogleTest finds this function by the argument's type and prints the row's text instead of its
// raw bytes.
void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.fault; }

// The gate rows follow from the sound level, where a player with 0 reaches 5 by 3, 6 and then 5,
// using tokens worth 3 and -1. Give the free-standing tokens to Team2 and only 3 is left: 0, 3, 6,
// 9 pass over 5. Turn -1 into 1 and a player with 0 can still climb to 5, but one carrying 6 has
// nothing left that takes it down.
const FaultCase Faults[] = {
    {"a bridge dearer than all its stage offers",
     {{R"("value": 2)", R"("value": 0)"}},
     "stages[0].bridges[0]",
     "costs 6 in all, but stages[0] gives the player 0 a round after the worst deal (tokens worth 0; free-standing "
     "none) and it may come with only 1"},
    {"a bridge dearer than the most a character carries",
     {{R"("steps": 5)", R"("steps": 50)"}, {"[0, 0, 44]", "[0, 0, 89]"}, {"[0, 0, 45]", "[0, 0, 90]"}},
     "stages[1].bridges[0]",
     "costs 155 in all, more than the 99 a character can carry, so nobody pays it in one go (stages[1] gives the "
     "player 4 a round at worst, back every 10 s)"},
    {"a deal that leaves the player only the worst tokens",
     {{R"([0, 0, -5], "value": 2)", R"([0, 0, -5], "value": -2)"},
      {R"([5, 0, -5], "value": 2)", R"([5, 0, -5], "value": 0)"}},
     "stages[0].bridges[0]",
     "gives the player 0 a round after the worst deal (tokens worth -2;"},
    {"a gate whose result no token sum reaches",
     {{R"("team": "Player")", R"("team": "Team2")"}},
     "gates[0] (2+3 = 5)",
     "a player carrying 0 never comes to 5 with the tokens a deal may leave it on stages[1] (worth 3)"},
    {"a gate a player carrying more than its result never comes down to",
     {{R"("value": -1)", R"("value": 1)"}},
     "gates[0] (2+3 = 5)",
     "a player carrying 6 never comes to 5"},
    {"a gate on no stage",
     {{R"([8, 0, 36], "equation")", R"([30, 0, 36], "equation")"}},
     "gates[0] (2+3 = 5)",
     "stands on no stage at [30, 0, 36]"},
    {"a token inside a wall",
     {{R"("walls": [)", R"("walls": [{"centre": [-6, 0.5, 30], "size": [2, 1, 2]}, )"}},
     "tokens[0]",
     "at [-6, 0, 30] lies inside walls[0]"},
    {"a rival inside the rails",
     {{"[-4, 0, -6]", "[-4, 0, -9.9]"}},
     "rivals[0]",
     "at [-4, 0, -9.9] lies inside the rails of stages[0]"},
    {"a start inside a wall",
     {{R"("walls": [)", R"("walls": [{"centre": [4, 1, -6], "size": [2, 2, 2]}, )"}},
     "player",
     "at [4, 0, -6] lies inside walls[0]"},
    {"a token outside its stage",
     {{"[-5, 0, -5]", "[-5, 0, 25]"}},
     "stages[0].tokens[0]",
     "at [-5, 0, 25] lies outside its stage"},
    {"a free-standing token outside every stage",
     {{"[-6, 0, 30]", "[-6, 0, 60]"}},
     "tokens[0]",
     "at [-6, 0, 60] lies outside every stage"},
    {"a finishing point off the goal",
     {{"[[0, 0, 45]]", "[[0, 0, 55]]"}},
     "goal.finishingPoints[0]",
     "at [0, 0, 55] lies outside the goal and every stage"},
    {"a stage without an exit: its bridge starts off the floor",
     {{R"("start": [0, 0, 10], "steps": 6)", R"("start": [0, 0, 11], "steps": 5)"}},
     "stages[0]",
     "has no exit that leads on: bridges[0] starts off its floor at [0, 0, 11]; no gate leads off it"},
    {"a stage without an exit: a wall across its bridge's foot",
     {{R"("walls": [)", R"("walls": [{"centre": [0, 0.5, 10.5], "size": [3, 1, 1]}, )"}},
     "stages[0]",
     "has no exit that leads on: bridges[0] is blocked at its foot by walls[0]"},
    {"an opening wider than the bridge it leads onto",
     {{R"([{"edge": "far", "at": 0}])", R"([{"edge": "far", "at": 0, "width": 6}])"}},
     "stages[0].openings[0]",
     "its opening in the far edge leads nowhere from [-2.75, 0, 10.5] to [-1.75, 0, 10.5] and from [1.75, 0, 10.5] "
     "to [2.75, 0, 10.5]"},
    {"a stage without rails",
     {{R"("first": true, "rails": true)", R"("first": true, "rails": false)"}},
     "stages[0]",
     "without rails, its near edge leads nowhere from [-9.75, 0, -10.5] to [9.75, 0, -10.5]",
     4},
};

// Empty, as the type only ties the table's rows to the parameterised test.
class LevelAuditFaultTest : public ::testing::TestWithParam<FaultCase> {};

// The ground for the fault cases: their exact counts mean something only if the unchanged text
// gives no fault.
TEST(LevelAuditTest, TheSoundLevelHasNoFault) {
  Engine::Log log(false);
  const std::optional<LevelData> level = ReadLevel(SoundAuditLevel, log);
  ASSERT_TRUE(level.has_value());
  // Adds a failure for each fault, so that one run names them all, where a check on the count
  // would name none.
  for (const LevelFault& fault : Ravlin::LevelSystem::LevelAudit::Faults(*level)) {
    ADD_FAILURE() << fault.piece << ": " << fault.what;
  }
}

TEST_P(LevelAuditFaultTest, IsReportedWithThePieceAndItsNumbers) {
  const FaultCase& fault = GetParam();
  std::string text = SoundAuditLevel;
  for (const auto& [from, to] : fault.changes) {
    std::size_t at = text.find(from);
    // A text that is not found would leave the level sound, and the case would no longer test its
    // fault.
    ASSERT_NE(at, std::string::npos) << from;
    // The search goes on behind the inserted text. Some replacements begin with the very text they
    // replace, such as the opening of the wall list, and searching from `at` again would find it
    // without end.
    for (; at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
  }
  Engine::Log log(false);
  // Taken before the level is read, so that the reader's first complaint can be shown if the file
  // checks fail.
  const Engine::LogCapture& lines = log.Capture();
  const std::optional<LevelData> level = ReadLevel(text, log);
  ASSERT_TRUE(level.has_value()) << "the file checks pass: " << (lines.Lines().empty() ? "" : lines.Lines()[0].text);

  const std::vector<LevelFault> faults = Ravlin::LevelSystem::LevelAudit::Faults(*level);
  // Must stop the test here, since the lines below read the first fault and the list could be
  // empty.
  ASSERT_EQ(faults.size(), fault.faults) << (faults.empty() ? "" : faults[0].piece + ": " + faults[0].what);
  EXPECT_EQ(faults[0].piece, fault.piece);
  EXPECT_NE(faults[0].what.find(fault.says), std::string::npos) << faults[0].what;
}

// Makes one test of each row, with a name in place of a running number.
INSTANTIATE_TEST_SUITE_P(Faults, LevelAuditFaultTest, ::testing::ValuesIn(Faults),
                         [](const ::testing::TestParamInfo<FaultCase>& param) {
                           std::string name;
                           // GoogleTest takes no spaces or punctuation in test names, so "a token
                           // inside a wall" becomes "atokeninsideawall".
                           for (const char* c = param.param.fault; *c != '\0'; ++c) {
                             // The cast is needed because `isalnum` is undefined for negative
                             // values, which a plain char can hold.
                             if (std::isalnum(static_cast<unsigned char>(*c)) != 0) name += *c;
                           }
                           return name;
                         });

// A gate result, the values of the tokens at hand, and the lowest carried number from which they
// never lead to that result. No value means that every number gets there.
struct ReachCase {
  int result;
  // Must not be empty, as the failure message reads the first value.
  std::vector<int> values;
  std::optional<int> firstMiss;
};

TEST(GateReachTest, NumbersStayWithinWhatACharacterCarriesOnTheWay) {
  // With 1 alone, 0 to 5 climb to 5 and 6 is the first that cannot. With 3 alone, 0 already
  // misses. The other end is held too: -50 takes any number to 0, because the carried number stops
  // there instead of going below. A token worth 0 changes nothing, so 0 stays short of 4.
  const ReachCase cases[] = {
      {5, {3, -1}, std::nullopt}, {5, {3}, 0}, {5, {1}, 6},
      {99, {7}, std::nullopt},  // the last token takes 98 to the top, as the carried number stops there
      {0, {-50}, std::nullopt},   {4, {0}, 0}, {100, {1}, 0},  // beyond what a character carries
  };
  for (const ReachCase& reach : cases) {
    EXPECT_EQ(Ravlin::LevelSystem::GateReach::FirstNumberThatMisses(reach.result, reach.values, {}), reach.firstMiss)
        << "result " << reach.result << " with " << reach.values.size() << " values, the first " << reach.values[0];
  }
}

}  // namespace
