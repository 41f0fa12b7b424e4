/*
 * Builds levels from JSON files and checks three things: the objects that result, the error lines
 * a faulty file gives, and how a match on a built level ends. The fixtures share LevelFileTest,
 * whose Build hands the loader the scene's joystick, match manager and layers, and whose Errors
 * reads the outcome back from the log. Faulty files are made by editing one sound text and writing
 * it to a temporary folder, while the shipped levels are read in place and raced on the world's
 * clock. Characters are found by their place in the match manager's list, which holds the player
 * first and then the rivals in file order.
 */
#include "game/LevelFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Character.h"
#include "game/enemies/EnemyAI.h"
#include "game/enemies/EnemyEquation.h"
#include "game/level/Bridge.h"
#include "game/level/BridgeStep.h"
#include "game/level/EquationGate.h"
#include "game/level/Goal.h"
#include "game/level/Level.h"
#include "game/level/NumberPickupIdle.h"
#include "game/level/PickupArea.h"
#include "game/level/Stage.h"
#include "game/numbers/CharacterNumberController.h"
#include "game/numbers/NumberPickup.h"
#include "tests/game/LevelFixture.h"

namespace {

using Engine::Vector3;
using Ravlin::BuiltLevel;
using Velkor::GameLoopSystem::GameLoopState;

// A relative path, so the tests have to run from the folder that holds content.
constexpr const char* ShippedLevels = "content/levels";

/// The level scene of `LevelFixture` without its floor: a level file brings its own.
class LevelFileTest : public Testing::LevelFixture {
protected:
  // The base has to run first, since it creates the floor that is then destroyed. Tests of this
  // fixture must not use the floor pointer afterwards.
  void SetUp() override {
    LevelFixture::SetUp();
    world.World().Destroy(*floor);
  }

  // The layers go in as plain layer numbers, not as the bit mask that AddCharacter sets for the
  // ground. An empty result means that the level was refused, with the reason in the log.
  std::optional<BuiltLevel> Build(const std::filesystem::path& folder, std::string_view name) {
    Ravlin::LevelContext context;
    context.joystick = joystick;
    context.match = level;
    context.groundLayer = GroundLayer;
    context.characterLayer = CharacterLayer;
    return Ravlin::LevelFile::Build(world.World(), folder, name, context);
  }

  /// Starts the match and runs it without any input for at most 180 s of game time. When it is lost, runs 3 s
  /// more so that the winner settles, and returns the first finishing point; otherwise null.
  const Engine::Transform* LoseWithoutInput(const BuiltLevel& built) {
    game->StartGame();
    // The state is looked at once per game second, so the match may run on for up to a second
    // after it is decided.
    for (int second = 0; second < 180 && State() == GameLoopState::InGame; ++second) world.Seconds(1.0);
    // Null covers both a match that was won and one still running after 180 s.
    if (State() != GameLoopState::Lose) return nullptr;
    world.Seconds(3.0);
    const auto* goal = built.level->GetInChildren<Ravlin::LevelSystem::Goal>();
    return goal != nullptr ? &goal->stages[0]->GetTransform() : nullptr;
  }

  /// How many rail pieces line the stage's floor.
  static int RailsOf(const Ravlin::LevelSystem::Stage& stage) {
    // Counts direct children whose name is exactly "Rail", so renaming the pieces in the loader
    // would turn the count to 0.
    int rails = 0;
    for (const auto& child : stage.Object().Children()) rails += child->Name() == "Rail" ? 1 : 0;
    return rails;
  }

  // The result points into the log's own lines, so it has to be fetched again after the log is
  // cleared.
  std::vector<const Engine::LogLine*> Errors() {
    std::vector<const Engine::LogLine*> errors;
    for (const Engine::LogLine& line : world.LogLines().Lines()) {
      if (line.level == Engine::LogLevel::Error) errors.push_back(&line);
    }
    return errors;
  }
};

// The numbers below repeat what Level1.json holds, so a change to that level has to be made here
// as well.
TEST_F(LevelFileTest, TheFirstLevelIsBuiltAsItsFileSays) {
  const std::optional<BuiltLevel> built = Build(ShippedLevels, "Level1");
  ASSERT_TRUE(built.has_value());
  EXPECT_TRUE(Errors().empty());
  const Ravlin::LevelSystem::Level& builtLevel = *built->level;
  EXPECT_EQ(builtLevel.Object().Name(), "Level1");
  // An ASSERT, because the lines below index both stages and would read past the end of a shorter
  // list.
  ASSERT_EQ(builtLevel.GetAllStagesCount(), 2);
  const Ravlin::LevelSystem::Stage& first = *builtLevel.stages[0];
  EXPECT_TRUE(first.isFirstStage);
  EXPECT_FALSE(builtLevel.stages[1]->isFirstStage);
  ASSERT_EQ(first.allBridges.size(), 1u);
  EXPECT_EQ(first.allBridges[0]->allSteps.size(), 5u);
  EXPECT_EQ(first.allBridges[0]->LastStep(), first.allBridges[0]->allSteps.back().Get());
  ASSERT_EQ(first.pickupArea->pickups.size(), 9u);
  EXPECT_EQ(first.pickupArea->pickups[0]->Number(), 2);
  EXPECT_FLOAT_EQ(first.pickupArea->pickups[0]->respawnDelay, 6.0f);
  // The player and one rival, both in the match.
  EXPECT_EQ(built->player.number->TeamType(), Ravlin::Core::TeamType::Player);
  EXPECT_EQ(built->player.object->GetTransform().Position(), Vector3(4.0f, 0.0f, -7.0f));
  ASSERT_EQ(level->allCharacters.size(), 2u);
  // The player is listed before the rivals. The other tests lean on this order when they take
  // index 1 as the first rival.
  EXPECT_EQ(level->allCharacters[0].Get(), built->player.motor);
  const auto* rival = level->allCharacters[1]->Get<Ravlin::NumberSystem::CharacterNumberController>();
  EXPECT_EQ(rival->TeamType(), Ravlin::Core::TeamType::Team1);
  EXPECT_FLOAT_EQ(rival->moveSpeed, 2.4f);
}

// Level 1 has one rival, so index 1 is the sole candidate for the podium. The winner is recognised
// by its parent, which becomes the finishing point once it has settled.
TEST_F(LevelFileTest, WithNoInputTheRivalWinsTheFirstLevel) {
  const std::optional<BuiltLevel> built = Build(ShippedLevels, "Level1");
  ASSERT_TRUE(built.has_value());
  const Engine::Transform* podium = LoseWithoutInput(*built);
  ASSERT_NE(podium, nullptr);
  EXPECT_EQ(level->allCharacters[1]->GetTransform().Parent(), podium);
  EXPECT_TRUE(Errors().empty());
}

/// A small sound level, and one fault at a time written into it.
struct BadLevelCase {
  // Also becomes the test's name with everything but letters and digits dropped, so two faults
  // must still differ after that.
  const char* fault;
  /// Replaced in the sound level by `with`; empty: `with` is the whole file.
  const char* replace;
  const char* with;
  /// The one error line contains this.
  const char* line;
};

constexpr const char* SoundLevel = R"({
  "stages": [{"centre": [0, 0, 0], "first": true,
              "tokens": [{"position": [1, 0, 1]}, {"position": [2, 0, 1]}, {"position": [3, 0, 1], "value": 2}],
              "bridges": [{"start": [0, 0, 10], "steps": 4, "lastStep": 2}]}],
  "gates": [{"position": [5, 0, 5], "equation": "1+2*2", "result": 5}],
  "tokens": [{"position": [6, 0, 2], "team": "Team2"}],
  "rivals": [{"team": "Team1", "kind": "bridge", "position": [-4, 0, -6], "isActive": false},
             {"team": "Team2", "kind": "equation", "position": [6, 0, -6]}],
  "player": {"position": [4, 0, -6]},
  "goal": {"position": [0, 0, 16], "finishingPoints": [[0, 0, 17]]}
})";

// An edit changes the first match alone, so the search text decides which piece is hit. "team":
// "Team1" lands on rivals[0], while "team": "Team2" with its closing brace lands on the
// free-standing token and so leaves the equation rival without one. Each edit must cause a single
// fault: the stage moved to z -8 with a depth of 10 spans z -13 to -3, which misses the origin but
// still holds the player at z -6.
const BadLevelCase BadLevels[] = {
    {"wrong type", R"("steps": 4)", R"("steps": "four")",
     R"(Bad.json: level "Bad", field stages[0].bridges[0].steps: expected a whole number)"},
    {"missing stages", "", R"({"player": {"position": [4, 0, -6]}, "goal": {"finishingPoints": [[0, 0, 17]]}})",
     R"(Bad.json: level "Bad", field stages: expected the stages in playing order, found nothing)"},
    {"a misspelt field", R"("first")", R"("frist")", R"(Bad.json: level "Bad": unknown field stages[0].frist)"},
    {"a bridge of 0 steps", R"("steps": 4)", R"("steps": 0)",
     R"(Bad.json: level "Bad", field stages[0].bridges[0].steps: expected from 1 to 100 steps, found 0)"},
    {"a bridge that leads past the goal", R"("steps": 4)", R"("steps": 8)",
     R"(Bad.json: level "Bad", field stages[0].bridges[0].steps: expected a bridge that leads onto the goal, found 8 steps, which lead to [0, 0, 19])"},
    {"a player off the first stage", R"("position": [4, 0, -6])", R"("position": [4, 0, -16])",
     R"(Bad.json: level "Bad", field player.position: expected a start on the first stage, found [4, 0, -16])"},
    {"unknown rival kind", R"("kind": "bridge")", R"("kind": "flying")",
     R"(Bad.json: level "Bad", field rivals[0].kind: expected one of bridge, equation, found "flying")"},
    {"a rival of the player's team", R"("team": "Team1")", R"("team": "Player")",
     R"(Bad.json: level "Bad", field rivals[0].team: expected a rival team: Team1 or Team2, found Player)"},
    {"an equation rival without its tokens", R"("team": "Team2"})", R"("team": "Team1"})",
     R"(Bad.json: level "Bad", field rivals[1].kind: expected an equation rival in a level with free-standing tokens of its team)"},
    {"a gate whose equation is not its result", R"("result": 5)", R"("result": 6)",
     R"(Bad.json: level "Bad", field gates[0].result: expected the value of its equation 1+2*2 = 5, found 6)"},
    {"an equation that is no sum", R"("1+2*2")", R"("1+2*two")",
     R"(Bad.json: level "Bad", field gates[0].equation: expected an equation of whole numbers with + - * /, found "1+2*two")"},
    {"too few tokens to deal", R"({"position": [1, 0, 1]}, )", "",
     R"(Bad.json: level "Bad", field stages[0].tokens: expected at least 3 tokens, one for each team, found 2)"},
    {"a first stage away from the origin", R"("centre": [0, 0, 0])", R"("centre": [0, 0, -8], "size": [20, 4, 10])",
     R"(Bad.json: level "Bad", field stages[0].centre: expected a first stage over the world origin)"},
    {"malformed", R"("goal": {)", R"("goal": {{)", "Bad.json: malformed JSON at line 10, column"},
    {"an open edge that leads nowhere", R"("first": true,)",
     R"("first": true, "rails": true, "openings": [{"edge": "far", "at": 0}, {"edge": "left", "at": 2}],)",
     R"(Bad.json: level "Bad", field stages[0].openings[1]: expected an open left edge that leads onto a bridge, gate, walkway or floor, found nothing beyond it at [-10.5, 0, 2])"},
    {"a bridge behind the rails", R"("first": true,)", R"("first": true, "rails": true,)",
     R"(Bad.json: level "Bad", field stages[0].bridges[0].start: expected a bridge that leaves through an opening in the rails, found a rail at [0, 0, 10])"},
    {"an opening past the stage's corner", R"("first": true,)",
     R"("first": true, "rails": true, "openings": [{"edge": "far", "at": 0}, {"edge": "far", "at": 9, "width": 4}],)",
     R"(Bad.json: level "Bad", field stages[0].openings[1].at: expected an opening within the stage's far edge, found 9)"},
    {"a rival too fast to move by a finite step", R"("isActive": false)", R"("isActive": false, "moveSpeed": 3e38)",
     R"(Bad.json: level "Bad", field rivals[0].moveSpeed: expected units per second above 0 and at most 100, found 3e+38)"},
    {"a stage larger than the world", R"("first": true,)", R"("first": true, "size": [20, 4, 1e30],)",
     R"(Bad.json: level "Bad", field stages[0].size: expected a size above 0 and at most 20000 in x, y and z)"},
    {"a token that never comes back", R"("first": true,)", R"("first": true, "respawnDelay": 1e9,)",
     R"(Bad.json: level "Bad", field stages[0].respawnDelay: expected seconds above 0 and at most 3600, found 1000000000)"},
    {"a key given twice", R"("steps": 4)", R"("steps": 4, "steps": 5)",
     R"(Bad.json, line 4, column 61: key "steps" appears twice in one object)"},
};

// GoogleTest finds this by overload and prints the fault's words for a failing case; without it
// the struct would be shown as raw bytes.
void PrintTo(const BadLevelCase& bad, std::ostream* out) { *out << bad.fault; }

class BadLevelFileTest : public LevelFileTest, public ::testing::WithParamInterface<BadLevelCase> {};

TEST_P(BadLevelFileTest, OneErrorLineNamesTheFileAndTheFieldAndNothingIsBuilt) {
  const BadLevelCase& bad = GetParam();
  std::string text = *bad.replace != '\0' ? SoundLevel : bad.with;
  // An empty search text is found at 0, so a case that brings its whole file passes the check
  // below. For the others the check catches a piece that has since been reworded in the sound
  // level.
  const std::size_t at = text.find(bad.replace);
  ASSERT_NE(at, std::string::npos) << bad.replace;
  if (*bad.replace != '\0') text.replace(at, std::string_view(bad.replace).size(), bad.with);
  Testing::TempDir folder;
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // Build reads the file.
  std::ofstream(folder.Path() / "Bad.json") << text;
  // Counted before the build, so that the comparison below shows a refused level left no root
  // object behind.
  const std::size_t roots = world.GetScene().Roots().size();

  EXPECT_FALSE(Build(folder.Path(), "Bad").has_value());
  const std::vector<const Engine::LogLine*> errors = Errors();
  // Exactly one line: a fault must not set off further complaints about the fields that depend on
  // it. The ASSERT also guards the access to errors[0].
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0]->text.find(bad.line), std::string::npos) << errors[0]->text;
  EXPECT_EQ(world.GetScene().Roots().size(), roots);
  EXPECT_TRUE(level->allCharacters.empty());
}

INSTANTIATE_TEST_SUITE_P(Faults, BadLevelFileTest, ::testing::ValuesIn(BadLevels),
                         [](const ::testing::TestParamInfo<BadLevelCase>& param) {
                           // GoogleTest does not accept spaces or punctuation in a parameter name,
                           // so "a bridge of 0 steps" becomes "abridgeof0steps".
                           std::string name;
                           for (const char* c = param.param.fault; *c != '\0'; ++c) {
                             // The cast is needed because isalnum is undefined for a negative
                             // char.
                             if (std::isalnum(static_cast<unsigned char>(*c)) != 0) name += *c;
                           }
                           return name;
                         });

// The counterpart of the fault table: it shows that the unedited text builds, so an error there
// comes from the edit and not from the base.
TEST_F(LevelFileTest, TheSoundLevelOfTheFaultTableBuildsEveryPieceAsWritten) {
  Testing::TempDir folder;
  std::ofstream(folder.Path() / "Sound.json") << SoundLevel;
  const std::optional<BuiltLevel> built = Build(folder.Path(), "Sound");
  ASSERT_TRUE(built.has_value());
  EXPECT_TRUE(Errors().empty());
  const Ravlin::BridgeSystem::Bridge& bridge = *built->level->stages[0]->allBridges[0];
  // The file counts steps from 1, so "lastStep": 2 is index 1 even though the bridge has 4 steps.
  EXPECT_EQ(bridge.LastStep(), bridge.allSteps[1].Get());
  EXPECT_EQ(RailsOf(*built->level->stages[0]), 0) << "a file written before rails keeps every edge open";
  const auto* gate = built->level->GetInChildren<Ravlin::EquationSystem::EquationGate>();
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->result, 5);
  EXPECT_EQ(gate->text->text, "1+2*2");

  // The player and the two rivals. The file lists the bridge rival first, so it is at index 1 and
  // the equation rival at index 2.
  ASSERT_EQ(level->allCharacters.size(), 3u);
  const auto* racer = level->allCharacters[1]->Get<Ravlin::EnemySystem::EnemyAI>();
  ASSERT_NE(racer, nullptr);
  EXPECT_FALSE(racer->isActive);
  // The equation rival wanders between the free tokens of its team and tries the level's gates.
  const auto* wanderer = level->allCharacters[2]->Get<Ravlin::EnemySystem::EnemyEquation>();
  ASSERT_NE(wanderer, nullptr);
  ASSERT_EQ(wanderer->pickups.size(), 1u);
  EXPECT_EQ(wanderer->pickups[0]->teamType, Ravlin::Core::TeamType::Team2);
  EXPECT_EQ(wanderer->gates.size(), 1u);
}

/// `count` copies of `piece`, as the items of a JSON list.
std::string Repeated(const std::string& piece, std::size_t count) {
  std::string list;
  // The separator goes before each item but the first: three copies of x give "x, x, x". Callers
  // whose list goes on with the file's own items add the last ", " themselves.
  for (std::size_t i = 0; i < count; ++i) list += (i == 0 ? "" : ", ") + piece;
  return list;
}

TEST_F(LevelFileTest, ALevelPastALimitSaysWhichInOneLineWithoutCheckingItsPieces) {
  struct Case {
    const char* replace;
    std::string with;
    const char* line;
  };
  // The repeated pieces are faulty in themselves: a stage without tokens, a rival with a negative
  // speed, a bridge of 0 steps. If the loader looked into them after finding the list too long,
  // there would be more than one error line.
  const std::string stage = R"({"centre": [0, 0, 50], "tokens": [], "bridges": []})";
  const std::string rival = R"({"team": "Team1", "kind": "bridge", "position": [99, 0, 0], "moveSpeed": -1})";
  const std::string bridge = R"({"start": [0, 0, 10], "steps": 0})";
  // The copies are added to what the sound level already holds, and each total is one past its
  // limit: 100 + 1 stages, 49 + 2 rivals, 20 + 1 bridges and 100 + 1 gates.
  const std::vector<Case> cases = {
      {R"("stages": [)", R"("stages": [)" + Repeated(stage, 100) + ", ",
       R"(field stages: expected at most 100 stages, found 101)"},
      {R"("rivals": [)", R"("rivals": [)" + Repeated(rival, 49) + ", ",
       R"(field rivals: expected at most 50 rivals, found 51)"},
      {R"("bridges": [)", R"("bridges": [)" + Repeated(bridge, 20) + ", ",
       R"(field stages[0].bridges: expected at most 20 bridges on a stage, found 21)"},
      {R"("gates": [)", R"("gates": [)" + Repeated(R"({"position": [1e9, 0, 0], "equation": "x"})", 100) + ", ",
       R"(field gates: expected at most 100 gates, found 101)"},
  };
  Testing::TempDir folder;
  for (const Case& item : cases) {
    SCOPED_TRACE(item.line);
    std::string text = SoundLevel;
    // If the search text were missing, find would give npos and replace would throw, so a stale
    // case cannot pass unnoticed.
    text.replace(text.find(item.replace), std::string_view(item.replace).size(), item.with);
    std::ofstream(folder.Path() / "Big.json") << text;
    // The cases share one world and one file name; without clearing, the count below would include
    // the lines of the case before.
    world.LogLines().Clear();
    EXPECT_FALSE(Build(folder.Path(), "Big").has_value());
    const std::vector<const Engine::LogLine*> errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0]->text.find(item.line), std::string::npos) << errors[0]->text;
  }
}

TEST_F(LevelFileTest, AFileWrongInEveryPieceGivesTwentyLinesAndCountsTheRest) {
  std::string text = SoundLevel;
  // Serves as the search text and is put back after the walls, so the goal itself stays as it was.
  const std::string goal = R"("goal": {)";
  text.replace(text.find(goal), goal.size(),
               R"("walls": [)" + Repeated(R"({"centre": [0, 0, 0], "size": [0, 1, 1]})", 35) + "], " + goal);
  Testing::TempDir folder;
  std::ofstream(folder.Path() / "Walls.json") << text;
  EXPECT_FALSE(Build(folder.Path(), "Walls").has_value());
  const std::vector<const Engine::LogLine*> errors = Errors();
  // Each of the 35 walls has a width of 0. The first 20 get a line of their own and the
  // twenty-first line counts the other 35 - 20 = 15.
  ASSERT_EQ(errors.size(), 21u);
  // Index 19 is the twentieth line and names walls[19], so the walls are reported in file order
  // from 0.
  EXPECT_NE(errors[19]->text.find("field walls[19].size"), std::string::npos) << errors[19]->text;
  EXPECT_EQ(errors[20]->text, (folder.Path() / "Walls.json").string() + ": 15 more error lines like these");
}

TEST_F(LevelFileTest, AMissingFileOrANameLeadingElsewhereIsOneErrorLine) {
  // Joined through path so that the separators are the platform's, as the error line gives them.
  const std::string missing = (std::filesystem::path(ShippedLevels) / "Level0.json").string();
  // The second name would lead to an existing level if it were simply joined to the folder; it has
  // to be refused for its form, before any question of whether the file exists.
  const std::pair<const char*, std::string> cases[] = {
      {"Level0", "Level file " + missing + " not found"},
      {"../levels/Level1", R"(Level name "../levels/Level1" is not a plain file name)"},
  };
  for (const auto& [name, line] : cases) {
    SCOPED_TRACE(name);
    world.LogLines().Clear();
    EXPECT_FALSE(Build(ShippedLevels, name).has_value());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0]->text.find(line), std::string::npos) << Errors()[0]->text;
  }
  EXPECT_TRUE(level->allCharacters.empty());
}

/// Each shipped level, by its number.
class ShippedLevelTest : public LevelFileTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedLevelTest, BuildsWithoutAnErrorLineAndAPlayerWhoCollectsCanPayABridgeOutOfEveryStage) {
  const std::optional<BuiltLevel> built = Build(ShippedLevels, "Level" + std::to_string(GetParam()));
  ASSERT_TRUE(built.has_value());
  EXPECT_TRUE(Errors().empty());
  // Compares, stage by stage, the least that one deal can give the player's team with the price of
  // the cheapest bridge. It holds for one round of collecting, without counting on tokens that
  // come back.
  for (const auto& stage : built->level->stages) {
    EXPECT_GE(RailsOf(*stage), 4) << stage->Object().Name() << " has rails along its edges";
    // However the tokens are dealt, the player's team gets a third of them and the remainder: at worst the
    // cheapest of them.
    std::vector<int> values;
    for (const auto& token : stage->pickupArea->pickups) values.push_back(token->Number());
    std::sort(values.begin(), values.end());
    // With 9 tokens the share is 3 + 0 = 3, with 11 it is 3 + 2 = 5. As the values are sorted
    // upwards, summing the first of them gives the poorest deal possible.
    const std::size_t share = values.size() / 3 + values.size() % 3;
    int worstShare = 0;
    for (std::size_t i = 0; i < share; ++i) worstShare += values[i];
    // Starts at the largest int, so a stage without a bridge fails the comparison below instead of
    // passing as free.
    int cheapest = std::numeric_limits<int>::max();
    for (const auto& bridge : stage->allBridges) {
      int price = 0;
      for (const auto& step : bridge->allSteps) price += step->Cost();
      cheapest = std::min(cheapest, price);
    }
    EXPECT_GE(worstShare, cheapest) << stage->Object().Name();
  }
}

// The end of Range is left out, so this runs levels 1 to 10.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelTest, ::testing::Range(1, 11));

/// Each shipped level with a seed of the world's random source (which deals the tokens and sets the rivals'
/// counts).
class ShippedRaceTest : public LevelFileTest, public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(ShippedRaceTest, WithNoInputARivalReachesTheGoalWithin180Seconds) {
  const auto [number, seed] = GetParam();
  // Seeded before the build, so that whatever the build and the match draw follows from the seed
  // and a failing pair of level and seed can be run again.
  world.World().Random().Seed(static_cast<std::uint64_t>(seed));
  const std::optional<BuiltLevel> built = Build(ShippedLevels, "Level" + std::to_string(number));
  ASSERT_TRUE(built.has_value());
  const Engine::Transform* podium = LoseWithoutInput(*built);
  ASSERT_NE(podium, nullptr);
  // Decided at the goal, not by a fall.
  const auto onPodium = [&](const Engine::Ref<Ravlin::Core::Character>& character) {
    return character.Get() != built->player.motor && character->GetTransform().Parent() == podium;
  };
  // Which rival wins is left open, since it may differ with the seed. A match lost in some other
  // way puts nobody on the podium and fails here.
  EXPECT_TRUE(std::any_of(level->allCharacters.begin(), level->allCharacters.end(), onPodium));
  EXPECT_TRUE(Errors().empty());
}

// Ten levels with two seeds each make 20 races.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedRaceTest, ::testing::Combine(::testing::Range(1, 11), ::testing::Values(1, 2)));

/// Each level with an equation course.
class EquationCourseTest : public LevelFileTest, public ::testing::WithParamInterface<int> {};

TEST_P(EquationCourseTest, APlayerCarryingTheGatesResultWalksThroughItToTheGoal) {
  const std::optional<BuiltLevel> built = Build(ShippedLevels, "Level" + std::to_string(GetParam()));
  ASSERT_TRUE(built.has_value());
  // Stands for the whole course: one gate is enough to walk through, so the search takes a single
  // one.
  const auto* gate = built->level->GetInChildren<Ravlin::EquationSystem::EquationGate>();
  ASSERT_NE(gate, nullptr);
  // In front of the gate (which faces the way through), carrying its result.
  built->player.object->GetTransform().SetPosition(gate->GetTransform().Position() - Vector3(0.0f, 0.0f, 3.0f));
  built->player.number->SetCurrentNumber(gate->result, true);
  game->StartGame();
  // Full deflection upwards on the stick, which walks the player away from the start and towards
  // the gate. It stays held, as nothing releases it during the loop.
  HoldStick({0.0f, 1.0f});
  // At most 100 steps of 0.1 s, so 10 s of game time. A gate that stayed shut would leave the
  // match undecided and fail the check for a win.
  for (int tenth = 0; tenth < 100 && State() == GameLoopState::InGame; ++tenth) world.Seconds(0.1);
  EXPECT_EQ(State(), GameLoopState::Win);
  EXPECT_TRUE(gate->IsGateOpen());
}

// Levels 4 to 10, the same ones that the difficulty test requires to have gates.
INSTANTIATE_TEST_SUITE_P(Levels, EquationCourseTest, ::testing::Range(4, 11));

/// What makes a level harder, as built.
struct Difficulty {
  int stages = 0;
  /// The steps of the shortest way through: the shortest bridge out of each stage.
  int steps = 0;
  std::size_t rivals = 0;
  float fastestRival = 0.0f;
  std::size_t gates = 0;
};

// Builds all ten levels into the same world, one after another, without removing any. The match
// manager's list therefore keeps growing, and each level's rivals have to be picked out of it by
// position.
TEST_F(LevelFileTest, TheLevelsRiseInDifficultyWithEquationCoursesFromTheFourthOn) {
  std::vector<Difficulty> levels;
  for (int number = 1; number <= 10; ++number) {
    // The list's length before the build is the index of this level's player, so its rivals begin
    // one further on.
    const std::size_t before = level->allCharacters.size();
    const std::optional<BuiltLevel> built = Build(ShippedLevels, "Level" + std::to_string(number));
    ASSERT_TRUE(built.has_value());
    Difficulty difficulty;
    difficulty.stages = built->level->GetAllStagesCount();
    for (const auto& stage : built->level->stages) {
      std::size_t shortest = std::numeric_limits<std::size_t>::max();
      for (const auto& bridge : stage->allBridges) shortest = std::min(shortest, bridge->allSteps.size());
      difficulty.steps += static_cast<int>(shortest);
    }
    // The player comes first, then the rivals.
    for (std::size_t i = before + 1; i < level->allCharacters.size(); ++i) {
      const Engine::SceneObject& rival = level->allCharacters[i]->Object();
      const auto* equation = rival.Get<Ravlin::EnemySystem::EnemyEquation>();
      // An equation rival is measured by the speed on its own component, other rivals by the one
      // on their number controller. Get gives null for a component that is absent, which tells the
      // two kinds apart.
      const float speed = equation != nullptr ? equation->moveSpeed
                                              : rival.Get<Ravlin::NumberSystem::CharacterNumberController>()->moveSpeed;
      difficulty.fastestRival = std::max(difficulty.fastestRival, speed);
      ++difficulty.rivals;
    }
    difficulty.gates = built->level->GetAllInChildren<Ravlin::EquationSystem::EquationGate>(true).size();
    levels.push_back(difficulty);
  }
  EXPECT_LE(levels[0].stages, 2);
  EXPECT_EQ(levels[0].rivals, 1u);
  // Stages and rivals may stay level from one number to the next, but the steps to climb and the
  // fastest rival's speed must rise each time.
  for (std::size_t i = 1; i < levels.size(); ++i) {
    SCOPED_TRACE("Level" + std::to_string(i + 1));
    EXPECT_GE(levels[i].stages, levels[i - 1].stages);
    EXPECT_GT(levels[i].steps, levels[i - 1].steps);
    EXPECT_GE(levels[i].rivals, levels[i - 1].rivals);
    EXPECT_GT(levels[i].fastestRival, levels[i - 1].fastestRival);
  }
  // The loop above would accept the same number of stages and rivals throughout, so the last level
  // is also held against the first.
  EXPECT_GT(levels.back().stages, levels.front().stages);
  EXPECT_GT(levels.back().rivals, levels.front().rivals);
  // Works in both directions: levels 1 to 3, at indices 0 to 2, must have no gate, and each level
  // from index 3 on must have at least one.
  for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(levels[i].gates > 0, i >= 3) << "Level" << i + 1;
}

}  // namespace
