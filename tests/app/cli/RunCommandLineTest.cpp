/*
 * Feeds argument lists to App::RunCommandLine::Parse and checks the options, exit code and message
 * it returns. A usable command line fills `options`; a refused one leaves it empty, with exit code
 * 2 and a one-line message naming the option at fault, while help leaves it empty with exit code
 * 0. Parsing also works on the disk: it creates the data directory and tries out output files, so
 * the tests that name files do so in a temporary folder of their own.
 */
#include "app/cli/RunCommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/TestWorld.h"

namespace {

// Builds the argument count and pointer array that main would get. The pointers lead into the
// strings of `arguments`, so nothing may be added to it once they are taken, and the result must
// hold its own text after the return. The array has no closing null pointer, so the parser has to
// go by the count.
App::ParsedRunOptions Parse(std::vector<std::string> arguments) {
  // The first place belongs to the program's name, so the tests list just what follows it.
  arguments.insert(arguments.begin(), "ravlin");
  std::vector<const char*> argv;
  argv.reserve(arguments.size());
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  return App::RunCommandLine::Parse(static_cast<int>(argv.size()), argv.data());
}

TEST(RunCommandLineTest, DefaultsAreAWindowOfPortraitSizeWithNoLimit) {
  auto parsed = Parse({});
  // An ASSERT, not an EXPECT: the lines below dereference `options`, which is undefined while it
  // is empty.
  ASSERT_TRUE(parsed.options);
  EXPECT_FALSE(parsed.options->headless);
  EXPECT_FALSE(parsed.options->autopilot) << "in the window the person plays unless asked";
  EXPECT_FALSE(parsed.options->debug) << "the settings asset's debug mode holds";
  EXPECT_FALSE(parsed.options->frames);
  EXPECT_FALSE(parsed.options->seconds);
  EXPECT_EQ(parsed.options->width, 540);
  EXPECT_EQ(parsed.options->height, 960);
  EXPECT_TRUE(parsed.options->screenshot.empty());
  EXPECT_EQ(parsed.options->skill.name, "expert");
  EXPECT_FALSE(parsed.options->skill.Human()) << "the bot itself";
}

// The "save" folder is not created here, so finding it afterwards shows that parsing made it. No
// --seconds is given, since it cannot stand beside --frames.
TEST(RunCommandLineTest, ReadsEveryOption) {
  Testing::TempDir dir;
  const std::string shot = (dir.Path() / "shot.png").string();
  auto parsed = Parse({"--headless", "--autopilot", "--debug", "--frames", "120", "--data-dir",
                       (dir.Path() / "save").string(), "--seed", "7", "--size", "300x400", "--screenshot", shot});
  ASSERT_TRUE(parsed.options) << parsed.message;
  EXPECT_TRUE(parsed.options->headless);
  EXPECT_TRUE(parsed.options->autopilot);
  EXPECT_TRUE(parsed.options->debug);
  EXPECT_EQ(parsed.options->frames, 120);
  EXPECT_EQ(parsed.options->seed, 7u);
  EXPECT_EQ(parsed.options->width, 300);
  EXPECT_EQ(parsed.options->height, 400);
  EXPECT_EQ(parsed.options->screenshot, shot);
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "save"));
  // Checking that the screenshot can be written leaves no empty file behind.
  EXPECT_FALSE(std::filesystem::exists(shot));
}

// No --headless is given: asking for a screenshot alone has to switch it on.
TEST(RunCommandLineTest, AScreenshotIsTakenOfAHeadlessRun) {
  Testing::TempDir dir;
  auto parsed = Parse({"--screenshot", (dir.Path() / "shot.png").string()});
  ASSERT_TRUE(parsed.options) << parsed.message;
  EXPECT_TRUE(parsed.options->headless) << "drawn offscreen, the autopilot playing";
}

// Covers both states an output can be in before the check: the trace exists and must keep its
// text, the screenshot does not exist and must not be left behind.
TEST(RunCommandLineTest, TheWriteThatChecksAnOutputIsTakenBack) {
  Testing::TempDir dir;
  const std::filesystem::path trace = dir.Path() / "trace.jsonl";
  { std::ofstream(trace) << "earlier run\n"; }
  auto parsed = Parse({"--trace", trace.string(), "--screenshot", (dir.Path() / "new.png").string()});
  ASSERT_TRUE(parsed.options) << parsed.message;
  std::ifstream in(trace);
  // The extra parentheses around the first iterator keep the line from being read as a function
  // declaration.
  const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, "earlier run\n");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "new.png"));
}

TEST(RunCommandLineTest, BadValuesNameTheirOptionAndFail) {
  Testing::TempDir dir;
  // A regular file to put where something else is needed: as the data directory, as the parent of
  // one, and as a recording whose content is no recording.
  const std::string file = (dir.Path() / "file").string();
  { std::ofstream(file) << "x"; }
  // A well-formed recording, so that the cases replaying it fail for the option beside it and not
  // for the file.
  const std::string tape = (dir.Path() / "good.tape").string();
  { std::ofstream(tape) << "{\"tape\":\"ravlin input\",\"version\":1,\"level\":1,\"seed\":5}\n{\"end\":3}\n"; }
  // `option` is the name the message must contain. Where two options clash it settles which one is
  // reported: --frames for "--frames 2 --seconds 1", --replay for a replay given a level.
  struct Case {
    std::vector<std::string> arguments;
    std::string option;
  };
  // Several values sit just past a limit: 18446744073709551616 is 2^64, one more than a 64-bit
  // seed holds, and 36288001 and 604801 are each one above the longest run. Others reach one file
  // by two spellings, such as "file" and "./file". Of the devices, /dev/full fails its writes for
  // lack of space and /dev/zero never ends, so a replay of it must be refused without reading to
  // the end. The cases share one folder and run in order, so what one leaves on disk the later
  // ones meet.
  const std::vector<Case> cases = {
      {{"--frames", "-5"}, "--frames"},
      {{"--frames", "many"}, "--frames"},
      {{"--frames", "99999999999999999999"}, "--frames"},
      {{"--frames", "12abc"}, "--frames"},
      {{"--frames", ""}, "--frames"},
      {{"--seed", "-1"}, "--seed"},
      {{"--seed", "18446744073709551616"}, "--seed"},
      {{"--seed", "0x10"}, "--seed"},
      {{"--size", "540x99999999999999999999"}, "--size"},
      {{"--data-dir", ""}, "--data-dir"},
      {{"--seconds", "-1"}, "--seconds"},
      {{"--seconds", "inf"}, "--seconds"},
      {{"--size", "0x960"}, "--size"},
      {{"--size", "540"}, "--size"},
      {{"--size", "540x960x2"}, "--size"},
      {{"--screenshot", (dir.Path() / "missing" / "shot.png").string()}, "--screenshot"},
      {{"--screenshot", dir.Path().string()}, "--screenshot"},
      {{"--data-dir", file}, "--data-dir"},
      {{"--data-dir", (std::filesystem::path(file) / "below").string()}, "--data-dir"},
      {{"--frames", "2", "--seconds", "1"}, "--frames"},
      {{"--colour", "red"}, "--colour"},
      {{"--level", "0"}, "--level"},
      {{"--level", "two"}, "--level"},
      {{"--level", "9999"}, "--level"},
      {{"--trace", ""}, "--trace"},
      {{"--trace", dir.Path().string()}, "--trace"},
      {{"--record", (dir.Path() / "tape").string()}, "--record"},
      {{"--level", "1", "--record", (dir.Path() / "missing" / "tape").string()}, "--record"},
      {{"--replay", (dir.Path() / "missing").string()}, "--replay"},
      {{"--replay", file}, "--replay"},
      {{"--replay", tape, "--level", "1"}, "--replay"},
      {{"--replay", tape, "--seed", "3"}, "--replay"},
      {{"--frames", "36288001"}, "--frames"},
      {{"--seconds", "1e308"}, "--seconds"},
      {{"--seconds", "604801"}, "--seconds"},
      {{"--data-dir", (dir.Path() / "data").string(), "--trace", (dir.Path() / "data" / "save.db").string()},
       "--trace"},
      {{"--data-dir", dir.Path().string(), "--screenshot", (dir.Path() / "deep" / ".." / "shot.png").string()},
       "--screenshot"},
      {{"--level", "1", "--trace", file, "--record", (dir.Path() / "." / "file").string()}, "--record"},
      {{"--replay", tape, "--trace", tape}, "--trace"},
      {{"--trace", "/dev/full"}, "--trace"},
      {{"--screenshot", "/dev/null"}, "--screenshot"},
      {{"--replay", "/dev/zero"}, "--replay"},
      {{"--replay", dir.Path().string()}, "--replay"},
      {{"--skill", "pro"}, "--skill"},
      {{"--skill", ""}, "--skill"},
      {{"--replay", tape, "--skill", "casual"}, "--replay"},
  };
  // EXPECT throughout, so one failing case does not hide those after it.
  for (const Case& item : cases) {
    auto parsed = Parse(item.arguments);
    EXPECT_FALSE(parsed.options) << item.arguments[0];
    EXPECT_NE(parsed.exitCode, 0) << item.arguments[0];
    EXPECT_NE(parsed.message.find(item.option), std::string::npos) << parsed.message;
    EXPECT_EQ(parsed.exitCode, 2) << item.arguments[0];
    EXPECT_EQ(parsed.message.find('\n'), std::string::npos) << parsed.message;
  }
}

// The first parse takes level and seed from the arguments, the second from the recording written
// in between. That recording holds level 1, seed 9 and an end at 60, which come back as level,
// seed and frame count although the second command line names none of them.
TEST(RunCommandLineTest, AMatchNamesItsLevelAndAReplayBringsItsOwnLevelAndSeedHeadless) {
  Testing::TempDir dir;
  const std::string trace = (dir.Path() / "trace.jsonl").string();
  const std::string record = (dir.Path() / "run.tape").string();
  auto parsed = Parse({"--level", "1", "--seed", "9", "--trace", trace, "--record", record});
  ASSERT_TRUE(parsed.options) << parsed.message;
  EXPECT_EQ(parsed.options->level, 1);
  EXPECT_EQ(parsed.options->trace, trace);
  EXPECT_EQ(parsed.options->record, record);
  EXPECT_FALSE(parsed.options->replay);

  { std::ofstream(record) << "{\"tape\":\"ravlin input\",\"version\":1,\"level\":1,\"seed\":9}\n{\"end\":60}\n"; }
  // Headless follows from --replay alone, and a trace may still be written beside it.
  parsed = Parse({"--replay", record, "--trace", trace});
  ASSERT_TRUE(parsed.options) << parsed.message;
  EXPECT_TRUE(parsed.options->headless);
  EXPECT_EQ(parsed.options->level, 1);
  EXPECT_EQ(parsed.options->seed, 9u);
  EXPECT_EQ(parsed.options->skill.name, "expert") << "a recording from before skills were kept";
  ASSERT_TRUE(parsed.options->replay);
  EXPECT_EQ(parsed.options->replay->frameCount, 60u);
}

TEST(RunCommandLineTest, ASkillIsTakenFromTheDesignerDataAndAnUnknownOneNamesTheKnownOnes) {
  auto parsed = Parse({"--skill", "casual"});
  ASSERT_TRUE(parsed.options) << parsed.message;
  EXPECT_EQ(parsed.options->skill.name, "casual");
  EXPECT_TRUE(parsed.options->skill.Human());
  EXPECT_GE(parsed.options->skill.reactionSeconds.x, 0.25f) << "as the shipped data has it";

  // Differs from a known skill just in its capital letter, so names are matched by case.
  parsed = Parse({"--skill", "Casual"});
  ASSERT_FALSE(parsed.options);
  // Pins the whole message, including the order of the names: a skill added to the data changes
  // this line too.
  EXPECT_EQ(parsed.message, "--skill: expected one of expert, casual, novice, got \"Casual\"");
}

TEST(RunCommandLineTest, WholeNumbersTakeTheirRangeUpToAWeekOfPlay) {
  // Each value is allowed by itself, so the refusal can come only from the pair.
  auto parsed = Parse({"--frames", "36288000", "--seconds", "604800", "--seed", "18446744073709551615"});
  EXPECT_FALSE(parsed.options) << "frames and seconds exclude each other";
  parsed = Parse({"--frames", "36288000", "--seed", "18446744073709551615"});
  ASSERT_TRUE(parsed.options) << parsed.message;
  // 7 days are 604800 seconds, times 60 frames gives 36288000, the last count accepted.
  EXPECT_EQ(parsed.options->frames, App::RunOptions::MostFrames) << "a week at 60 frames a second";
  EXPECT_EQ(Parse({"--seconds", "604800"}).options->seconds, 604800.0);
  EXPECT_EQ(parsed.options->seed, std::numeric_limits<std::uint64_t>::max());
  // Zero is a limit of its own, not the absence of one: `frames` holds 0 here and would compare
  // unequal if it were empty.
  EXPECT_EQ(Parse({"--frames", "0"}).options->frames, 0);
}

// Empty options do not mean failure by themselves; the exit code tells help from a refused command
// line.
TEST(RunCommandLineTest, HelpEndsTheRunWithSuccess) {
  auto parsed = Parse({"--help"});
  EXPECT_FALSE(parsed.options);
  EXPECT_EQ(parsed.exitCode, 0);
  EXPECT_NE(parsed.message.find("--screenshot"), std::string::npos);
}

}  // namespace
