// The executable's headless matches, as `ravlin --headless --level N --seed S` plays them: every shipped level is
// decided on three seeds within the time a match has, without an error line; a seed always plays the same match,
// and a recorded match played back plays it again, game event for game event.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/cli/RunOptions.h"
#include "app/game/GameScene.h"
#include "app/run/GameRunner.h"
#include "tests/support/TestWorld.h"

namespace {

App::GameRunner::Result Play(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {"ravlin", "--headless"});
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  App::ParsedRunOptions parsed = App::RunOptions::Parse(static_cast<int>(argv.size()), argv.data());
  if (!parsed.options) return {parsed.exitCode, parsed.message};
  App::GameRunner runner(*parsed.options, std::make_unique<App::GameScene>(parsed.options->level));
  return runner.Run();
}

std::string Read(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<nlohmann::json> Lines(const std::filesystem::path& path) {
  std::vector<nlohmann::json> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

class EveryLevel : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(EveryLevel, IsDecidedWithinTheMatchsTimeWithoutAnErrorLine) {
  const auto [level, seed] = GetParam();
  Testing::TempDir dir;
  const std::filesystem::path trace = dir.Path() / "trace.jsonl";
  const App::GameRunner::Result result =
      Play({"--level", std::to_string(level), "--seed", std::to_string(seed), "--trace", trace.string()});
  ASSERT_EQ(result.exitCode, 0) << result.summary;
  EXPECT_NE(result.summary.find("Level " + std::to_string(level) + ": the player "), std::string::npos)
      << result.summary;
  int decisions = 0;
  for (const nlohmann::json& line : Lines(trace)) {
    EXPECT_NE(line.value("level", ""), "error") << line.dump();
    const std::string action = line.value("action", "");
    if (action != "WinGame" && action != "LoseGame") continue;
    ++decisions;
    EXPECT_LE(line["time"].get<double>(), App::RunOptions::MatchSeconds) << line.dump();
  }
  EXPECT_EQ(decisions, 1) << result.summary;
}

INSTANTIATE_TEST_SUITE_P(LevelsAndSeeds, EveryLevel, testing::Combine(testing::Range(1, 11), testing::Values(1, 2, 3)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& match) {
                           return "Level" + std::to_string(std::get<0>(match.param)) + "Seed" +
                                  std::to_string(std::get<1>(match.param));
                         });

TEST(HeadlessMatchTest, ASeedPlaysTheSameMatchAndARecordingPlaysItBack) {
  Testing::TempDir dir;
  auto at = [&](const char* name) { return (dir.Path() / name).string(); };
  // An equation course: gates, free tokens and equation rivals besides the bridge racers.
  const std::vector<std::string> match = {"--level", "4", "--seed", "2"};
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> arguments = match;
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  };
  const App::GameRunner::Result recorded = Play(with({"--trace", at("first"), "--record", at("tape")}));
  ASSERT_EQ(recorded.exitCode, 0) << recorded.summary;
  ASSERT_EQ(Play(with({"--trace", at("again")})).exitCode, 0);
  const App::GameRunner::Result replayed = Play({"--replay", at("tape"), "--trace", at("replayed")});
  ASSERT_EQ(replayed.exitCode, 0) << replayed.summary;
  ASSERT_EQ(Play({"--level", "4", "--seed", "3", "--trace", at("other")}).exitCode, 0);

  const std::string first = Read(at("first"));
  EXPECT_GT(Lines(at("first")).size(), 50u);
  EXPECT_EQ(Read(at("again")), first) << "the same seed";
  EXPECT_EQ(Read(at("replayed")), first) << "the recording";
  EXPECT_EQ(replayed.summary, recorded.summary);
  EXPECT_NE(Read(at("other")), first) << "another seed plays another match";
}

TEST(HeadlessMatchTest, DebugModeIsOffInTheShippedSettingsAndOnWithTheDebugOption) {
  Testing::TempDir dir;
  for (const bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "--debug" : "shipped");
    const std::filesystem::path trace = dir.Path() / (debug ? "debug.jsonl" : "shipped.jsonl");
    std::vector<std::string> arguments = {"--level", "1", "--frames", "60", "--trace", trace.string()};
    if (debug) arguments.emplace_back("--debug");
    ASSERT_EQ(Play(arguments).exitCode, 0);
    // Debug mode logs the game loop's actions (the save and scene-loaded broadcasts log either way).
    bool startLogged = false;
    for (const nlohmann::json& line : Lines(trace)) {
      const std::string text = line.value("text", "");
      startLogged |=
          text.find("Trigger new Action") != std::string::npos && text.find("StartGame") != std::string::npos;
    }
    EXPECT_EQ(startLogged, debug);
  }
}

}  // namespace
