// The executable's headless matches, as `ravlin --headless --level N --seed S` plays them: every shipped level is
// decided on three seeds within the time a match has, without an error line; a seed always plays the same match,
// and a recorded match played back plays it again, game event for game event. Without `--level` the autopilot
// plays the saved level and goes on from match to match; a screenshot without a frame count shows the match.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <stb_image.h>
#include <nlohmann/json.hpp>

#include "app/cli/RunCommandLine.h"
#include "app/game/GameScene.h"
#include "app/platform/GlWindow.h"
#include "app/run/GameRunner.h"
#include "tests/app/OffscreenPicture.h"
#include "tests/support/TestWorld.h"

namespace {

// Runs the game in this process as the command line would, adding the program name and
// `--headless` in front. Arguments that do not parse into options come back as a result with the
// parser's exit code and message, so a test sees them as a failed run. The argv pointers refer to
// the strings in `arguments`, which must not change once they are collected.
App::GameRunner::Result Play(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {"ravlin", "--headless"});
  std::vector<const char*> argv;
  argv.reserve(arguments.size());
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  App::ParsedRunOptions parsed = App::RunCommandLine::Parse(static_cast<int>(argv.size()), argv.data());
  if (!parsed.options) return {parsed.exitCode, parsed.message};
  App::GameRunner runner(*parsed.options, std::make_unique<App::GameScene>(parsed.options->level));
  return runner.Run();
}

/// Whether the runner can draw offscreen here; the GL driver it loads stays loaded (see `KeepLoadedLibrariesLoaded`).
bool CanDrawOffscreen(std::string& problem) {
  const std::unique_ptr<App::GlWindow> window = App::GlWindow::Open(App::GlWindow::Mode::Offscreen, 16, 16, problem);
  if (window) Testing::KeepLoadedLibrariesLoaded();
  return window != nullptr;
}

// A file that cannot be opened reads as empty, so a test comparing two files also needs a check
// that one of them has content.
std::string Read(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Expects one JSON object per line. A malformed line throws, which fails the test that asked for
// it.
std::vector<nlohmann::json> Lines(const std::filesystem::path& path) {
  std::vector<nlohmann::json> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// The parameter is the level followed by the seed.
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
    // Lines of several kinds share the trace, so fields are read with a default: a line without a
    // level or an action passes through instead of throwing.
    EXPECT_NE(line.value("level", ""), "error") << line.dump();
    const std::string action = line.value("action", "");
    if (action != "WinGame" && action != "LoseGame") continue;
    ++decisions;
    EXPECT_LE(line["time"].get<double>(), App::RunOptions::MatchSeconds) << line.dump();
  }
  // Zero would mean that the match never ended, two that it was decided again after its end.
  EXPECT_EQ(decisions, 1) << result.summary;
}

// Range leaves out its end, so this is levels 1 to 10 on three seeds each, 30 matches.
INSTANTIATE_TEST_SUITE_P(LevelsAndSeeds, EveryLevel, testing::Combine(testing::Range(1, 11), testing::Values(1, 2, 3)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& match) {
                           // Names a case by its level and seed, as in Level4Seed2, so that a
                           // failure can be found and run by name.
                           return "Level" + std::to_string(std::get<0>(match.param)) + "Seed" +
                                  std::to_string(std::get<1>(match.param));
                         });

TEST(HeadlessMatchTest, ASeedPlaysTheSameMatchAndARecordingPlaysItBack) {
  Testing::TempDir dir;
  auto at = [&](const char* name) { return (dir.Path() / name).string(); };
  // An equation course: gates, free tokens and equation rivals besides the bridge racers.
  const std::vector<std::string> match = {"--level", "4", "--seed", "2"};
  // Puts the same level and seed before the given extras, so the first two runs differ only in
  // what they write.
  auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> arguments = match;
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  };
  const App::GameRunner::Result recorded = Play(with({"--trace", at("first"), "--record", at("tape")}));
  ASSERT_EQ(recorded.exitCode, 0) << recorded.summary;
  ASSERT_EQ(Play(with({"--trace", at("again")})).exitCode, 0);
  // Gets neither level nor seed, so both have to come from the recording.
  const App::GameRunner::Result replayed = Play({"--replay", at("tape"), "--trace", at("replayed")});
  ASSERT_EQ(replayed.exitCode, 0) << replayed.summary;
  // The counter-check: if traces did not depend on the seed, the comparisons below would hold for
  // any two runs.
  ASSERT_EQ(Play({"--level", "4", "--seed", "3", "--trace", at("other")}).exitCode, 0);

  const std::string first = Read(at("first"));
  // Ensures that the traces have content, since two empty files would be equal as well.
  EXPECT_GT(Lines(at("first")).size(), 50u);
  EXPECT_EQ(Read(at("again")), first) << "the same seed";
  EXPECT_EQ(Read(at("replayed")), first) << "the recording";
  EXPECT_EQ(replayed.summary, recorded.summary);
  EXPECT_NE(Read(at("other")), first) << "another seed plays another match";
}

TEST(HeadlessMatchTest, ARecordingKeepsItsSkillAndItsReplayPlaysTheSameMatch) {
  Testing::TempDir dir;
  auto at = [&](const char* name) { return (dir.Path() / name).string(); };
  const App::GameRunner::Result recorded =
      Play({"--level", "4", "--seed", "2", "--skill", "casual", "--trace", at("first"), "--record", at("tape")});
  ASSERT_EQ(recorded.exitCode, 0) << recorded.summary;
  EXPECT_NE(recorded.summary.find("with seed 2, skill casual. "), std::string::npos) << recorded.summary;
  // The skill stands in the recording's first line, which is why the replay below is not given
  // one.
  EXPECT_EQ(Lines(at("tape")).front()["skill"], "casual");
  const App::GameRunner::Result replayed = Play({"--replay", at("tape"), "--trace", at("replayed")});
  ASSERT_EQ(replayed.exitCode, 0) << replayed.summary;
  EXPECT_EQ(Read(at("replayed")), Read(at("first")));
  EXPECT_EQ(replayed.summary, recorded.summary) << "the replay says whose run it is";
}

/// What a skill's matches came to: seconds until each was decided, and the setbacks on the way (matches lost,
/// steps and gates that refused the player, deaths).
struct SkillRecord {
  double seconds = 0.0;
  int setbacks = 0;
};

// Plays the matches one after another and adds up their traces. Each trace has a file of its own,
// such as casual4-2, so no skill reads another's. The exit code is checked with EXPECT because
// GoogleTest's ASSERT macros cannot be used in a function that returns a value.
SkillRecord PlayMatches(const std::string& skill, const std::vector<std::tuple<int, int>>& matches,
                        const Testing::TempDir& dir) {
  SkillRecord record;
  for (const auto& [level, seed] : matches) {
    const std::filesystem::path trace = dir.Path() / (skill + std::to_string(level) + "-" + std::to_string(seed));
    const App::GameRunner::Result result = Play({"--level", std::to_string(level), "--seed", std::to_string(seed),
                                                 "--skill", skill, "--trace", trace.string()});
    EXPECT_EQ(result.exitCode, 0) << result.summary;
    for (const nlohmann::json& line : Lines(trace)) {
      const std::string event = line.value("event", "");
      const std::string action = line.value("action", "");
      // Refusals, deaths and gates are traced for the rivals too; only the player's count as
      // setbacks.
      const bool player = line.value("character", "") == "Player";
      if (action == "WinGame" || action == "LoseGame") record.seconds += line["time"].get<double>();
      record.setbacks += action == "LoseGame" ? 1 : 0;
      record.setbacks += player && (event == "refused" || event == "death") ? 1 : 0;
      // A gate line that does not say whether it opened is taken as opened and adds no setback.
      record.setbacks += player && event == "gate" && !line.value("opened", true) ? 1 : 0;
    }
  }
  return record;
}

TEST(HeadlessMatchTest, ACasualPlayerIsSlowerThanTheExpertAndMeetsMoreSetbacks) {
  Testing::TempDir dir;
  // A short level, one with gates and one of the last, on a few seeds.
  const std::vector<std::tuple<int, int>> matches = {{1, 1}, {1, 2}, {4, 1}, {4, 2}, {9, 1}, {9, 2}};
  const SkillRecord expert = PlayMatches("expert", matches, dir);
  const SkillRecord casual = PlayMatches("casual", matches, dir);
  // The casual player must take over 30 % longer in total, so a chance difference of a few seconds
  // is not enough. The novice is held to setbacks alone.
  EXPECT_GT(casual.seconds, expert.seconds * 1.3);
  EXPECT_GT(casual.setbacks, expert.setbacks);
  const SkillRecord novice = PlayMatches("novice", matches, dir);
  EXPECT_GT(novice.setbacks, expert.setbacks);
}

TEST(HeadlessMatchTest, AReplayEndsWithItsMatchWhateverItsClosingLineClaims) {
  Testing::TempDir dir;
  const std::filesystem::path tape = dir.Path() / "tape";
  const App::GameRunner::Result recorded = Play({"--level", "1", "--seed", "5", "--record", tape.string()});
  ASSERT_EQ(recorded.exitCode, 0) << recorded.summary;
  std::string text = Read(tape);
  // Searches from the back for the closing line, cuts the recording there and puts a far larger
  // end in its place. The inputs before it stay as recorded, so the replay can differ only if it
  // trusts that number.
  const std::size_t end = text.rfind("{\"end\":");
  ASSERT_NE(end, std::string::npos);
  text.resize(end);
  text += "{\"end\":36000000}\n";
  std::ofstream(tape) << text;
  const App::GameRunner::Result replayed = Play({"--replay", tape.string()});
  ASSERT_EQ(replayed.exitCode, 0) << replayed.summary;
  EXPECT_EQ(replayed.summary, recorded.summary) << "decided, then the end menu's 2 s, as the recorded run";
}

TEST(HeadlessMatchTest, DebugModeIsOffInTheShippedSettingsAndOnWithTheDebugOption) {
  Testing::TempDir dir;
  // Both runs have the same level and length and differ in the option alone, each with its own
  // trace file.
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
      // Both texts must be in the same line, and one such line anywhere in the trace is enough.
      startLogged |=
          text.find("Trigger new Action") != std::string::npos && text.find("StartGame") != std::string::npos;
    }
    EXPECT_EQ(startLogged, debug);
  }
}

TEST(HeadlessMatchTest, WithoutALevelTheAutopilotWinsAndGoesOnToTheNextLevel) {
  const App::GameRunner::Result result = Play({"--seconds", "60", "--seed", "1"});
  ASSERT_EQ(result.exitCode, 0) << result.summary;
  std::smatch found;
  // The groups are the current level, the matches won and those lost. `found` points into
  // result.summary, so the result has to outlive it.
  ASSERT_TRUE(std::regex_search(result.summary, found, std::regex(R"(^.*Level (\d+): .* \((\d+) won, (\d+) lost)")))
      << result.summary;
  EXPECT_GE(std::stoi(found[2]), 1) << result.summary;
  // Play starts at level 1 from an empty save and only a win moves on: with 3 won the level is 4,
  // however many were lost.
  EXPECT_EQ(std::stoi(found[1]), 1 + std::stoi(found[2])) << "each win went on to the next level: " << result.summary;
}

TEST(HeadlessMatchTest, AScreenshotWithoutAFrameCountShowsTheMatchUnderWay) {
  Testing::TempDir dir;
  const std::filesystem::path picture = dir.Path() / "shot.png";
  std::string problem;
  if (!CanDrawOffscreen(problem)) GTEST_SKIP() << problem;
  const App::GameRunner::Result result = Play({"--screenshot", picture.string()});
  ASSERT_EQ(result.exitCode, 0) << result.summary;
  EXPECT_NE(result.summary.find("Level 1: the match is still running after 2.0 s"), std::string::npos)
      << result.summary;
  int width = 0;
  int height = 0;
  int channels = 0;
  // Asking for 3 channels gives three bytes per pixel whatever the file holds, which the index
  // below relies on; `channels` receives the file's own count. The pointer releases the pixels
  // with stb's own function.
  std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(picture.c_str(), &width, &height, &channels, 3),
                                                         stbi_image_free);
  ASSERT_NE(pixels, nullptr) << picture;
  EXPECT_EQ(width, 540);
  // The level's grey ground fills most of the picture, not the blue sky.
  int ground = 0;
  int looked = 0;
  for (int y = 0; y < height; y += 8) {
    // Every eighth pixel both ways is enough for a share of the picture, and `looked` counts the
    // samples.
    for (int x = 0; x < width; x += 8, ++looked) {
      const unsigned char* rgb = pixels.get() + std::ptrdiff_t{3} * (std::ptrdiff_t{y} * width + x);
      // Grey means that red and blue are less than 30 apart, which a blue sky is not; the limit on
      // blue leaves out near-white parts.
      ground += std::abs(rgb[0] - rgb[2]) < 30 && rgb[2] < 200 ? 1 : 0;
    }
  }
  EXPECT_GT(ground, looked / 2) << "ground pixels";
}

TEST(HeadlessMatchTest, AScreenshotOfAnotherShapeSaysItKeepsTheGamesShape) {
  Testing::TempDir dir;
  const std::filesystem::path picture = dir.Path() / "shot.png";
  std::string problem;
  if (!CanDrawOffscreen(problem)) GTEST_SKIP() << problem;
  // Capturing has to begin before the run, since the notice is printed while it plays.
  testing::internal::CaptureStderr();
  // The height is the limit here: 300 * 9 / 16 = 168.75, cut to 168, whereas the full width of 200
  // would need more than 355 rows.
  const App::GameRunner::Result result = Play({"--screenshot", picture.string(), "--size", "200x300", "--frames", "1"});
  const std::string notices = testing::internal::GetCapturedStderr();
  ASSERT_EQ(result.exitCode, 0) << result.summary;
  EXPECT_NE(notices.find("--screenshot: " + picture.string() + " is 168x300, the game's 9:16 picture inside 200x300\n"),
            std::string::npos)
      << notices;
}

}  // namespace
