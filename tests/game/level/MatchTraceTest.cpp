/*
 * Builds small levels, attaches a MatchTrace to the world and compares the JSON lines it hands to
 * its callback with the game events the scene must cause. Each test places its characters first,
 * creates the trace, then starts the game or changes a number, so the lines cover what happens
 * from the trace's creation on. The callback collects the text in the fixture, and the tests parse
 * it back into JSON. One test checks order and timing, one checks that certain events occur at
 * all, and one checks that destroying the trace ends the writing.
 */
#include "game/level/MatchTrace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/Health.h"
#include "game/level/Bridge.h"
#include "game/level/BridgeStep.h"
#include "game/level/EquationGate.h"
#include "game/level/Level.h"
#include "tests/game/level/WorldRig.h"

namespace {

using Engine::Vector3;
using nlohmann::ordered_json;
using Ravlin::Core::TeamType;

class MatchTraceTest : public Testing::WorldRig {
protected:
  /// The trace's lines without their frame and time, which `Timed` checks.
  std::vector<ordered_json> Events() const {
    // Parses the lines afresh on each call, so the result is a snapshot. Keys keep their written
    // order in ordered_json and that order counts when comparing, so an expected event must list
    // its fields as the trace writes them.
    std::vector<ordered_json> events;
    for (const std::string& line : lines) {
      ordered_json event = ordered_json::parse(line);
      event.erase("frame");
      event.erase("time");
      events.push_back(std::move(event));
    }
    return events;
  }

  // Filled by the callback of the running trace. It belongs to the fixture and so outlives a trace
  // that is local to a test body.
  std::vector<std::string> lines;
};

TEST_F(MatchTraceTest, WritesEveryKindOfGameEventWithItsFrameAndTime) {
  auto& levelObject = Ravlin::LevelBuilder::BuildLevel(world.World(), "Level");
  Ravlin::LevelSystem::Stage& stage =
      AddStage({0.0f, 0.0f, 0.0f}, {20.0f, 4.0f, 20.0f}, true, &levelObject.GetTransform());
  levelObject.stages.emplace_back(stage);
  AddBridge(&stage, {5.0f, 0.0f, 0.0f}, 1, {0.0f, 0.0f, 1.0f}, &levelObject.GetTransform());
  levelObject.Object().SetActive(true);
  // Sets the position alone, so the gate's result of 5 in the expected event comes from the
  // description's defaults.
  Ravlin::EquationGateDescription gate;
  gate.position = {-5.0f, 0.0f, 0.0f};
  Ravlin::LevelBuilder::BuildEquationGate(world.World(), gate, &levelObject.GetTransform());
  // The player stands on the bridge's step with 3; a rival carrying 4 stands in the gate of 5.
  AddCharacter([] {
    Ravlin::CharacterDescription description;
    description.name = "Player";
    description.isPlayer = true;
    description.position = {5.0f, 0.0f, 0.5f};
    description.startValue = 3;
    return description;
  }());
  AddRacer(TeamType::Team1, {-5.0f, 0.0f, 0.5f}, 4);

  // The callback gets a string_view, so the text is copied into an owned string before the call
  // returns.
  Ravlin::LevelSystem::MatchTrace trace(world.World(), [this](std::string_view line) { lines.emplace_back(line); });
  game->StartGame();
  Touch();
  world.World().Log().Error("Something went wrong \"here\"");

  // The player pays 1 for the step, which takes its number from 3 to 2. The rival's 4 does not
  // match the gate's 5, so the gate reports opened as false.
  const std::vector<ordered_json> expected = {
      {{"event", "log"}, {"level", "info"}, {"text", "Start Game "}},
      {{"event", "action"}, {"action", "StartGame"}},
      {{"event", "stage"}, {"character", "Player"}, {"team", "Player"}, {"stage", 0}},
      {{"event", "number"}, {"character", "Player"}, {"team", "Player"}, {"number", 2}},
      {{"event", "step"}, {"stage", 0}, {"bridge", 0}, {"step", 1}, {"team", "Player"}, {"cost", 1}},
      {{"event", "gate"},
       {"gate", 0},
       {"result", 5},
       {"character", "Team1"},
       {"team", "Team1"},
       {"number", 4},
       {"opened", false}},
      {{"event", "log"}, {"level", "error"}, {"text", "Something went wrong \"here\""}},
  };
  // Each expected event in this order, among the others: the step takes its price before it is unlocked.
  const std::vector<ordered_json> events = Events();
  // Walks both lists in one pass: found moves on when the event equals the next expected one, and
  // other events are skipped. An expected event that comes too early is passed over and its place
  // is never filled, so a wrong order fails as a missing event does.
  std::size_t found = 0;
  for (const ordered_json& event : events) {
    if (found < expected.size() && event == expected[found]) ++found;
  }
  // When the check fails, found is the index of the first expected event that was not matched, so
  // the message names that event.
  EXPECT_EQ(found, expected.size()) << "missing from the trace: "
                                    << expected[std::min(found, expected.size() - 1)].dump();
  // Every line says when, on the virtual clock of 60 frames a second, frames never going back.
  std::uint64_t lastFrame = 0;
  for (const std::string& line : lines) {
    const ordered_json event = ordered_json::parse(line);
    // The first key of an ordered_json object is the first one in the text, so this fixes the
    // frame number at the front of the line.
    ASSERT_EQ(event.begin().key(), "frame") << line;
    const auto frame = event["frame"].get<std::uint64_t>();
    EXPECT_GE(frame, lastFrame);
    // Frame 90, for example, must carry a time of 1.5 seconds, give or take 0.0011.
    EXPECT_NEAR(event["time"].get<double>(), static_cast<double>(frame) / 60.0, 0.0011) << line;
    lastFrame = frame;
  }
}

TEST_F(MatchTraceTest, WritesRefusalsDeathsAndArrivalsAtTheGoal) {
  auto& levelObject = Ravlin::LevelBuilder::BuildLevel(world.World(), "Level");
  Ravlin::LevelSystem::Stage& stage =
      AddStage({0.0f, 0.0f, 0.0f}, {20.0f, 4.0f, 20.0f}, true, &levelObject.GetTransform());
  levelObject.stages.emplace_back(stage);
  Ravlin::BridgeSystem::Bridge& bridge =
      AddBridge(&stage, {5.0f, 0.0f, 0.0f}, 2, {0.0f, 0.0f, 1.0f}, &levelObject.GetTransform());
  levelObject.Object().SetActive(true);
  // Raises the price of the first step above the player's 3, so the step is refused and the number
  // stays 3. The trace counts steps from 1 but stages and bridges from 0, hence step 1 for
  // allSteps[0].
  bridge.allSteps[0]->Setup(9);
  const Vector3 points[] = {{-5.0f, 0.0f, 7.0f}};
  Ravlin::GoalDescription goal;
  goal.position = {-5.0f, 0.0f, 5.0f};
  goal.finishingPoints = points;
  goal.groundLayer = GroundLayer;
  Ravlin::LevelBuilder::BuildGoal(world.World(), goal, &levelObject.GetTransform());
  // The player with 3 stands on a step of 9; a rival stands in the goal; another rival dies.
  Ravlin::CharacterDescription player;
  player.name = "Player";
  player.isPlayer = true;
  player.position = {5.0f, 0.0f, 0.5f};
  player.startValue = 3;
  AddCharacter(player);
  AddRacer(TeamType::Team1, {-5.0f, 0.0f, 5.0f}, 4);
  auto& doomed = AddRacer(TeamType::Team2, {0.0f, 0.0f, -5.0f}, 2);

  Ravlin::LevelSystem::MatchTrace trace(world.World(), [this](std::string_view line) { lines.emplace_back(line); });
  game->StartGame();
  Touch();
  doomed.Get<Ravlin::Core::Health>()->ForceDie();

  const std::vector<ordered_json> events = Events();
  for (const ordered_json& expected : {
           ordered_json{{"event", "refused"},
                        {"character", "Player"},
                        {"team", "Player"},
                        {"stage", 0},
                        {"bridge", 0},
                        {"step", 1},
                        {"cost", 9},
                        {"number", 3}},
           ordered_json{{"event", "goal"}, {"character", "Team1"}, {"team", "Team1"}},
           ordered_json{{"event", "death"}, {"character", "Team2"}, {"team", "Team2"}},
       }) {
    // Looks for each event anywhere in the trace, because this test makes no claim about their
    // order.
    EXPECT_NE(std::find(events.begin(), events.end(), expected), events.end()) << "missing: " << expected.dump();
  }
}

TEST_F(MatchTraceTest, StopsWritingOnceGone) {
  auto& rival = AddRacer(TeamType::Team1, {0.0f, 0.0f, 0.0f}, 4);
  {
    // The inner scope ends the trace's life while the rival and the world go on, which lets the
    // later calls show that nothing more is written.
    Ravlin::LevelSystem::MatchTrace trace(world.World(), [this](std::string_view line) { lines.emplace_back(line); });
    rival.AddNumber(1);
  }
  rival.AddNumber(1);
  world.World().Log().Info("after");
  game->StartGame();
  // Stops the test here if the count is wrong, since the next line reads the first element. The
  // one line is the change from 4 to 5; the second AddNumber, the log entry and the game start
  // leave no trace.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(Events()[0], (ordered_json{{"event", "number"}, {"character", "Team1"}, {"team", "Team1"}, {"number", 5}}));
}

}  // namespace
